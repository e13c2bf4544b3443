#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "contracts/slot_names.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "flows/game_test.h"
#include "ui/theme/shrink_to_parent.h"

namespace boltara {
namespace {

// The second day of the events' cycle, when every event, sale and the season pass show a button.
const DateTime kEveryEventDay{2026, 3, 4, 10, 0, 0, DateTimeKind::Utc};
constexpr int kPastEveryUnlock = 50;
constexpr const char* kWinStreakDays =
    R"({"IsEnable":true,"LevelUnlock":21,"ScheduleEvents":[{"startDate":0,"endDate":6}]})";
// Rounding of the shrunk column.
constexpr float kTolerance = 1;

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

struct Drawn {
  std::string name;
  Rect rect;
};

// What each button of the column draws, on the screen, top to bottom.
std::vector<Drawn> ButtonsOf(const Node& column, const std::vector<VisibleGraphic>& graphics) {
  std::vector<Drawn> buttons;
  for (const Node* button : column.Children()) {
    if (!button->IsActiveSelf()) continue;
    std::optional<Rect> box;
    for (const VisibleGraphic& visible : graphics) {
      if (!visible.IsDrawn() || !IsWithin(visible.graphic->GetNode(), *button)) continue;
      const Rect& rect = visible.screenRect;
      box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
    }
    if (box) buttons.push_back({button->Name(), *box});
  }
  std::ranges::sort(buttons, {}, [](const Drawn& button) { return button.rect.min.y; });
  return buttons;
}

Rect OnScreen(Node& node) {
  const Mat4 toScreen = ToScreen(node);
  const Rect local = node.UiRect().LocalRect();
  const Vec4 a = toScreen * Vec4(local.min, 0, 1), b = toScreen * Vec4(local.max, 0, 1);
  return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
}

class HomeColumnTest : public GameTest {
 protected:
  HomeColumnTest() {
    now = kEveryEventDay;
    withEvents = true;
    withSales = true;
  }
};

TEST_F(HomeColumnTest, OnTheDayOfEveryEventEachButtonKeepsToItsColumnAndClearOfTheNext) {
  for (const int height : {2340, 1920}) {
    SCOPED_TRACE(height);
    Stop();
    EraseSave();
    options.size = glm::ivec2(1080, height);
    Boot(Json::Object({{"level", kPastEveryUnlock}, {"scriptable_wtk", kWinStreakDays}}));
    Wait(2);
    const std::vector<VisibleGraphic> graphics = VisibleGraphics();
    int columns = 0;
    for (const ShrinkToParent* shrink : Scenes::FindAll<ShrinkToParent>()) {
      const Node& column = shrink->GetNode();
      if (column.Name() != kHomeLeftSlot && column.Name() != kHomeRightSlot) continue;
      ++columns;
      const Rect room = OnScreen(*column.Parent());
      const std::vector<Drawn> buttons = ButtonsOf(column, graphics);
      EXPECT_GE(buttons.size(), 5u) << column.Name();
      for (size_t i = 0; i < buttons.size(); ++i) {
        const Drawn& button = buttons[i];
        SCOPED_TRACE(fmt::format("{} from {},{} to {},{}", button.name, button.rect.min.x,
                                 button.rect.min.y, button.rect.max.x, button.rect.max.y));
        EXPECT_GE(button.rect.min.x, room.min.x - kTolerance) << "out of the column";
        EXPECT_LE(button.rect.max.x, room.max.x + kTolerance) << "out of the column";
        if (i + 1 < buttons.size()) {
          EXPECT_LE(button.rect.max.y, buttons[i + 1].rect.min.y + kTolerance)
              << "over " << buttons[i + 1].name;
        }
      }
    }
    EXPECT_EQ(columns, 2);
  }
}

}  // namespace
}  // namespace boltara
