#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flows/game_test.h"
#include "gallery/gallery_scenes.h"

namespace boltara {
namespace {

// What every player must be able to read and touch, in pixels of a screen 1080 wide.
constexpr int kLeastText = 32;
constexpr int kLeastButton = 96;
constexpr int kLeastTouch = 120;

// A common phone and a short one.
constexpr int kHeights[] = {2340, 1920};

struct Shot {
  const GalleryScene* scene;
  int height;
};

void PrintTo(const Shot& shot, std::ostream* out) {
  *out << shot.scene->name << "_" << shot.height;
}

std::vector<Shot> AllShots() {
  std::vector<Shot> shots;
  for (const GalleryScene& scene : GalleryScenes()) {
    for (const int height : kHeights) shots.push_back({&scene, height});
  }
  return shots;
}

// Only the developers' own tools are spared. A number drawn into a picture is art, not a text, and
// is never among the texts.
bool IsForPlayers(const Json& entry) { return !entry["developer"].AsBool(); }

int ShorterSide(const Json& box) { return std::min(box["w"].AsInt(), box["h"].AsInt()); }

std::string Named(const Json& button) {
  return fmt::format("button {} \"{}\" of {}", button["name"].AsString(), button["text"].AsString(),
                     button["view"].AsString());
}

struct Fault {
  std::string element;
  std::string what;
};

std::vector<Fault> FaultsIn(const Json& look) {
  std::vector<Fault> faults;
  for (const Json& text : look["texts"].Items()) {
    if (!IsForPlayers(text) || text["h"].AsInt() >= kLeastText) continue;
    faults.push_back({text["text"].AsString(),
                      fmt::format("text \"{}\" at ({}, {}) is {} px high", text["text"].AsString(),
                                  text["x"].AsInt(), text["y"].AsInt(), text["h"].AsInt())});
  }
  for (const Json& button : look["buttons"].Items()) {
    if (!IsForPlayers(button)) continue;
    const std::string name = button["name"].AsString();
    if (ShorterSide(button) < kLeastButton) {
      faults.push_back({name, fmt::format("{} is drawn {} x {} px", Named(button),
                                          button["w"].AsInt(), button["h"].AsInt())});
    }
    // Cut by the edge of a scrolling list, it is touched over all of its drawing once scrolled in.
    const Json& touch = button["touch"];
    if (!button["clipped"].AsBool() && ShorterSide(touch) < kLeastTouch) {
      faults.push_back({name, fmt::format("{} is touched over {} x {} px", Named(button),
                                          touch["w"].AsInt(), touch["h"].AsInt())});
    }
  }
  return faults;
}

class FloorsTest : public GameTest, public testing::WithParamInterface<Shot> {};

TEST_P(FloorsTest, HoldForTextAndButtons) {
  const GalleryScene& scene = *GetParam().scene;
  options.size = glm::ivec2(1080, GetParam().height);
  scene.Reach(*this);
  Wait(scene.seconds);
  scene.Check(*this);
  for (const Fault& fault : FaultsIn(Look())) {
    ADD_FAILURE() << scene.name << " at 1080 x " << GetParam().height << ": " << fault.what;
  }
}

const GalleryScene& SceneNamed(std::string_view name) {
  const auto& scenes = GalleryScenes();
  const auto found = std::ranges::find(scenes, name, &GalleryScene::name);
  if (found == scenes.end()) throw std::runtime_error(fmt::format("no scene {}", name));
  return *found;
}

// How high the win popup's title is drawn, once it has typed itself.
int TitleHeight(const Json& look) {
  for (const Json& text : look["texts"].Items()) {
    if (text["text"] == "Well done!") return text["h"].AsInt();
  }
  return 0;
}

class WinTitleTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  int TitleIn(std::string_view name) {
    const GalleryScene& scene = SceneNamed(name);
    Stop();
    EraseSave();
    options.size = glm::ivec2(1080, GetParam());
    scene.Reach(*this);
    Wait(scene.seconds);
    return TitleHeight(Look());
  }
};

// An event's panel under the coins takes a room of its own: the trophy and its words stay as large
// as they are without one, and the panel is as readable as anywhere.
TEST_P(WinTitleTest, TheCelebrationKeepsItsSizeBesideAnEventsPanel) {
  // On the shortest screen the panel, which must stay readable, leaves the rest a little less room
  // than the journey gave up for it.
  constexpr float kKept = 0.8f;
  const int alone = TitleIn("win_with_banner");
  ASSERT_GT(alone, 0);
  for (const char* scene : {"duck_race_mini_join", "duck_race_mini_standings"}) {
    SCOPED_TRACE(scene);
    EXPECT_GE(TitleIn(scene), alone * kKept) << "alone it is " << alone << " px high";
    for (const Fault& fault : FaultsIn(Look())) ADD_FAILURE() << fault.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Height, WinTitleTest, testing::ValuesIn(kHeights));

INSTANTIATE_TEST_SUITE_P(Scene, FloorsTest, testing::ValuesIn(AllShots()),
                         [](const testing::TestParamInfo<Shot>& info) {
                           return info.param.scene->name + "_" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace boltara
