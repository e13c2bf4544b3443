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

// STILL TO MEND: scenes of features that are being mended on their own, each with the texts and
// buttons at fault there. Such a fault is printed and does not fail. Empty it as they are mended.
struct StillToMend {
  std::vector<std::string> scenes;
  std::vector<std::string> elements;
};
const StillToMend kStillToMend[] = {
    // The season pass: its "i" button.
    {{"battle_pass_main", "battle_pass_main_bank", "battle_pass_main_climbing",
      "battle_pass_main_premium", "battle_pass_summer_main"},
     {"_BtnInfo"}},
    // The duck race: the racers' names, their scores and their buttons, and the won level's panel.
    {{"duck_race_main", "duck_race_main_lost", "duck_race_main_moving", "duck_race_main_six_lanes",
      "duck_race_main_won", "duck_race_mini_join", "duck_race_mini_standings"},
     {"_BtnInfo",
      "_BtnName",
      "_BtnRankTop1",
      "_BtnChestInfo",
      "_BtnJoinRace",
      "You",
      "Ana Silva",
      "Kenji Sato",
      "Lucas Moreau",
      "Mia Keller",
      "Sofia Rossi",
      "0",
      "1",
      "2",
      "3",
      "4",
      "5",
      "0/4",
      "1/4",
      "2/4",
      "3/4",
      "Join",
      "Join the race and win the chest!"}},
    // The key collection: the popup's "i" button.
    {{"keys_main"}, {"_BtnInfo"}},
};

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

bool IsStillToMend(const std::string& scene, const Fault& fault) {
  return std::ranges::any_of(kStillToMend, [&](const StillToMend& entry) {
    return std::ranges::count(entry.scenes, scene) > 0 &&
           std::ranges::count(entry.elements, fault.element) > 0;
  });
}

class FloorsTest : public GameTest, public testing::WithParamInterface<Shot> {};

TEST_P(FloorsTest, HoldForTextAndButtons) {
  const GalleryScene& scene = *GetParam().scene;
  options.size = glm::ivec2(1080, GetParam().height);
  scene.Reach(*this);
  Wait(scene.seconds);
  scene.Check(*this);
  for (const Fault& fault : FaultsIn(Look())) {
    if (IsStillToMend(scene.name, fault)) {
      std::printf("still to mend in %s: %s\n", scene.name.c_str(), fault.what.c_str());
    } else {
      ADD_FAILURE() << scene.name << " at 1080 x " << GetParam().height << ": " << fault.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, FloorsTest, testing::ValuesIn(AllShots()),
                         [](const testing::TestParamInfo<Shot>& info) {
                           return info.param.scene->name + "_" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace boltara
