#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/slider.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/ui/popup_win.h"
#include "flows/game_test.h"
#include "gallery/gallery_scenes.h"

namespace boltara {
namespace {

// What every player must be able to read and touch, in pixels of a screen 1080 wide.
constexpr int kLeastText = 32;
constexpr int kLeastButton = 96;
constexpr int kLeastTouch = 120;
// What the scales of nodes and canvases leave of an exact size in floating point.
constexpr float kArithmetic = 0.01f;

// A common phone, a short one and a tall one.
constexpr int kHeights[] = {2340, 1920, 2520};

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

// Lists whose rows are all of one height rest on whole rows at both ends, so that a button cut by
// the list's edge as it opens is a fault, though scrolling would bring it in.
constexpr std::string_view kWholeRows[] = {"keys_main", "keys_main_first_step"};

struct Fault {
  std::string element;
  std::string what;
};

std::vector<Fault> FaultsIn(const Json& look, bool wholeRows = false) {
  std::vector<Fault> faults;
  for (const Json& text : look["texts"].Items()) {
    // Held to its size unrounded: 31.6 px is under the floor.
    if (!IsForPlayers(text) || text["size"].AsFloat() + kArithmetic >= kLeastText) continue;
    faults.push_back(
        {text["text"].AsString(),
         fmt::format("text \"{}\" at ({}, {}) is {:.1f} px high", text["text"].AsString(),
                     text["x"].AsInt(), text["y"].AsInt(), text["size"].AsFloat())});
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
    if ((wholeRows || !button["clipped"].AsBool()) && ShorterSide(touch) < kLeastTouch) {
      faults.push_back({name, fmt::format("{} is touched over {} x {} px", Named(button),
                                          touch["w"].AsInt(), touch["h"].AsInt())});
    }
  }
  return faults;
}

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// The box on the screen around what the node and its children draw, and around what takes touches.
struct Extent {
  std::optional<Rect> drawn, touched;
};

Extent ExtentOf(const Node& node, const std::vector<VisibleGraphic>& graphics) {
  const auto grow = [](std::optional<Rect>& box, const Rect& rect) {
    box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
  };
  Extent extent;
  for (const VisibleGraphic& visible : graphics) {
    if (!IsWithin(visible.graphic->GetNode(), node)) continue;
    if (visible.IsDrawn()) grow(extent.drawn, visible.screenRect);
    if (visible.takesTouches) grow(extent.touched, visible.screenRect);
  }
  return extent;
}

float ShorterSide(const Rect& rect) { return std::min(rect.Size().x, rect.Size().y); }

// A slider's knob is dragged by a thumb: it is drawn as large as a button, and the slider takes
// touches as far across as a button does.
std::vector<Fault> SliderFaults() {
  const std::vector<VisibleGraphic> graphics = VisibleGraphics();
  std::vector<Fault> faults;
  for (const Slider* slider : Scenes::FindAll<Slider>()) {
    if (!slider->handle || !slider->GetNode().IsActiveInHierarchy()) continue;
    const std::string name = slider->GetNode().Name();
    const Extent knob = ExtentOf(*slider->handle, graphics);
    if (!knob.drawn) continue;
    if (ShorterSide(*knob.drawn) + kArithmetic < kLeastButton) {
      faults.push_back({name, fmt::format("the knob of {} is drawn {:.0f} x {:.0f} px", name,
                                          knob.drawn->Size().x, knob.drawn->Size().y)});
    }
    const Extent whole = ExtentOf(slider->GetNode(), graphics);
    const float across = whole.touched ? whole.touched->Size()[1 - slider->axis] : 0;
    if (across + kArithmetic < kLeastTouch) {
      faults.push_back({name, fmt::format("{} is touched over {:.0f} px across", name, across)});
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
  std::vector<Fault> faults =
      FaultsIn(Look(), std::ranges::find(kWholeRows, scene.name) != std::end(kWholeRows));
  std::ranges::move(SliderFaults(), std::back_inserter(faults));
  for (const Fault& fault : faults) {
    ADD_FAILURE() << scene.name << " at 1080 x " << GetParam().height << ": " << fault.what;
  }
}

const GalleryScene& SceneNamed(std::string_view name) {
  const auto& scenes = GalleryScenes();
  const auto found = std::ranges::find(scenes, name, &GalleryScene::name);
  if (found == scenes.end()) throw std::runtime_error(fmt::format("no scene {}", name));
  return *found;
}

const Node* Descendant(const Node& node, std::string_view name) {
  if (node.Name() == name) return &node;
  for (const Node* child : node.Children()) {
    if (const Node* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

// How large the win popup draws its celebration, once the title has typed itself, and its plain
// claim, which does not pulse.
struct Celebration {
  float title = 0, trophy = 0, claim = 0;
};

Celebration CelebrationIn(const Json& look) {
  Celebration drawn;
  for (const Json& text : look["texts"].Items()) {
    if (text["text"] == "Well done!") drawn.title = text["size"].AsFloat();
  }
  for (const Json& button : look["buttons"].Items()) {
    if (button["name"] == "claimButton") drawn.claim = button["h"].AsFloat();
  }
  const auto* popup = Scenes::Find<PopupWin>();
  const Node* trophy = popup ? Descendant(popup->GetNode(), "trophy") : nullptr;
  // Its last child is the cup itself, under its rays.
  if (trophy && !trophy->Children().empty()) {
    if (const auto cup = ExtentOf(*trophy->Children().back(), VisibleGraphics()).drawn) {
      drawn.trophy = cup->Size().y;
    }
  }
  return drawn;
}

// The win popup with each of the states of the only event's panel that it shows.
constexpr const char* kWinsWithPanels[] = {"duck_race_mini_join", "duck_race_mini_standings",
                                           "duck_race_mini_won"};

class WinTitleTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  Celebration CelebrationIn(std::string_view name) {
    const GalleryScene& scene = SceneNamed(name);
    Stop();
    EraseSave();
    options.size = glm::ivec2(1080, GetParam());
    scene.Reach(*this);
    Wait(scene.seconds);
    return boltara::CelebrationIn(Look());
  }
};

// An event's panel under the coins takes a room of its own: the trophy and its words stay as large
// as they are without one, so does the claim, and the panel is as readable as anywhere.
TEST_P(WinTitleTest, TheCelebrationKeepsItsSizeBesideAnEventsPanel) {
  // Pixels that rounding may take or give.
  constexpr float kLeeway = 2;
  const Celebration alone = CelebrationIn("win_with_banner");
  ASSERT_GT(alone.title, 0);
  ASSERT_GT(alone.trophy, 0);
  ASSERT_GT(alone.claim, 0);
  for (const char* scene : kWinsWithPanels) {
    SCOPED_TRACE(scene);
    const Celebration beside = CelebrationIn(scene);
    EXPECT_NEAR(beside.title, alone.title, kLeeway) << "the title";
    EXPECT_NEAR(beside.trophy, alone.trophy, kLeeway) << "the trophy";
    EXPECT_NEAR(beside.claim, alone.claim, kLeeway) << "the claim";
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
