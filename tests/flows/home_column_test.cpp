#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "contracts/slot_names.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "features/home/ui/level_path.h"
#include "flows/game_test.h"
#include "gallery/gallery_scenes.h"

namespace boltara {
namespace {

// The home screen on the day on which every event, sale and the season pass show a button, and
// each event's button with all the marks it can wear.
constexpr const char* kEveryEventScene = "home_every_event";
constexpr int kEveryEventButtons = 11;
constexpr const char* kScenes[] = {
    kEveryEventScene,           "home_every_event_2027", "win_streak_button",
    "win_streak_button_teaser", "keys_button",           "keys_button_locked",
    "duck_race_button",         "pinata_party_button",   "magic_cauldron_button",
    "battle_pass_button",       "weekly_quest_button"};
constexpr int kHeights[] = {2340, 1920};
// Rounding of the drawing's edges.
constexpr float kTolerance = 1;

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// The first active node of that name in any scene.
Node& Named(std::string_view name) {
  for (Node* root : Scenes::Roots()) {
    Node* found = nullptr;
    root->Visit([&](Node& node) {
      if (!found && node.Name() == name) found = &node;
    });
    if (found) return *found;
  }
  throw std::runtime_error(fmt::format("no node {}", name));
}

struct Drawn {
  std::string name;
  Rect rect;
};

std::string Describe(const Drawn& drawn) {
  return fmt::format("{} from {},{} to {},{}", drawn.name, drawn.rect.min.x, drawn.rect.min.y,
                     drawn.rect.max.x, drawn.rect.max.y);
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x + kTolerance < b.max.x && b.min.x + kTolerance < a.max.x &&
         a.min.y + kTolerance < b.max.y && b.min.y + kTolerance < a.max.y;
}

// The box on the screen around all that a node and its children draw, if they draw anything.
std::optional<Rect> DrawingOf(const Node& node, const std::vector<VisibleGraphic>& graphics,
                              const char* sprite = nullptr) {
  std::optional<Rect> box;
  for (const VisibleGraphic& visible : graphics) {
    if (!visible.IsDrawn() || !IsWithin(visible.graphic->GetNode(), node)) continue;
    const auto* image = dynamic_cast<const Image*>(visible.graphic);
    if (sprite && (!image || image->GetSprite().Name() != sprite)) continue;
    const Rect& rect = visible.screenRect;
    box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
  }
  return box;
}

// What each button of a column draws, top to bottom.
std::vector<Drawn> ButtonsOf(const Node& column, const std::vector<VisibleGraphic>& graphics) {
  std::vector<Drawn> buttons;
  for (const Node* button : column.Children()) {
    if (!button->IsActiveSelf()) continue;
    if (const std::optional<Rect> box = DrawingOf(*button, graphics)) {
      buttons.push_back({button->Name(), *box});
    }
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

// What the home screen has besides its columns and that they must leave clear: the bars, the play
// button and the stops of the level path, each by its own rectangle, without the glow around it.
std::vector<Drawn> Neighbours() {
  std::vector<Drawn> neighbours;
  for (const char* bar : {"TopBar", "TabBar", "btnPlay"}) {
    neighbours.push_back({bar, OnScreen(Named(bar))});
  }
  for (const UILevelItem* stop : Scenes::FindAll<UILevelItem>()) {
    neighbours.push_back({"stop", OnScreen(stop->GetNode())});
  }
  return neighbours;
}

// A button's touch area as the driver reports it, from the top left.
Rect TouchOf(const Json& button) {
  const Json& touch = button["touch"];
  const Vec2 min(touch["x"].AsInt(), touch["y"].AsInt());
  return {min, min + Vec2(touch["w"].AsInt(), touch["h"].AsInt())};
}

// No touch may land on two buttons, nor on one inside another: each takes its own.
void ExpectTouchAreasApart(const Json& look) {
  const auto& buttons = look["buttons"].Items();
  for (size_t i = 0; i < buttons.size(); ++i) {
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Rect a = TouchOf(buttons[i]), b = TouchOf(buttons[j]);
      if (!Overlap(a, b)) continue;
      const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
      ADD_FAILURE() << buttons[i]["name"].AsString() << " and " << buttons[j]["name"].AsString()
                    << " are touched together over " << shared.x << " x " << shared.y << " px";
    }
  }
}

// A timer or a count on its pill stays in its own button's slot: within the button's drawing and
// clear of the rest of the column.
void ExpectPillsInTheirSlots(const Node& column, const std::vector<VisibleGraphic>& graphics,
                             const std::vector<Drawn>& buttons) {
  for (const Node* child : column.Children()) {
    if (!child->IsActiveSelf()) continue;
    const std::optional<Rect> pill = DrawingOf(*child, graphics, "ui/pill");
    if (!pill) continue;
    for (const Drawn& other : buttons) {
      if (other.name == child->Name()) continue;
      EXPECT_FALSE(Overlap(*pill, other.rect))
          << "the pill of " << child->Name() << " runs into " << Describe(other);
    }
  }
}

struct Shot {
  std::string scene;
  int height;
};

std::vector<Shot> AllShots() {
  std::vector<Shot> shots;
  for (const char* scene : kScenes) {
    for (const int height : kHeights) shots.push_back({scene, height});
  }
  return shots;
}

class HomeColumnTest : public GameTest, public testing::WithParamInterface<Shot> {};

TEST_P(HomeColumnTest, EachButtonKeepsToItsColumnAndClearOfTheRest) {
  const auto& scenes = GalleryScenes();
  const auto scene = std::ranges::find(scenes, GetParam().scene, &GalleryScene::name);
  ASSERT_NE(scene, scenes.end());
  options.size = glm::ivec2(1080, GetParam().height);
  scene->Reach(*this);
  Wait(scene->seconds);
  const std::vector<VisibleGraphic> graphics = VisibleGraphics();
  const std::vector<Drawn> neighbours = Neighbours();
  int shown = 0;
  for (const char* slot : {kHomeLeftSlot, kHomeRightSlot}) {
    const Node& column = Named(slot);
    const std::vector<Drawn> buttons = ButtonsOf(column, graphics);
    if (buttons.empty()) continue;
    shown += static_cast<int>(buttons.size());
    ExpectPillsInTheirSlots(column, graphics, buttons);
    // The column is as wide as the rings of its buttons.
    const Rect rings = DrawingOf(column, graphics, "ui/medallion").value();
    for (size_t i = 0; i < buttons.size(); ++i) {
      const Drawn& button = buttons[i];
      SCOPED_TRACE(Describe(button));
      EXPECT_GE(button.rect.min.x, rings.min.x - kTolerance) << "out of the column";
      EXPECT_LE(button.rect.max.x, rings.max.x + kTolerance) << "out of the column";
      if (i + 1 < buttons.size()) {
        EXPECT_LE(button.rect.max.y, buttons[i + 1].rect.min.y + kTolerance)
            << "over " << buttons[i + 1].name;
      }
      for (const Drawn& neighbour : neighbours) {
        EXPECT_FALSE(Overlap(button.rect, neighbour.rect)) << "over " << Describe(neighbour);
      }
    }
  }
  if (GetParam().scene.starts_with(kEveryEventScene)) EXPECT_EQ(shown, kEveryEventButtons);
  ExpectTouchAreasApart(Look());
}

INSTANTIATE_TEST_SUITE_P(Scene, HomeColumnTest, testing::ValuesIn(AllShots()),
                         [](const testing::TestParamInfo<Shot>& info) {
                           return info.param.scene + "_" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace boltara
