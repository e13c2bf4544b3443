/*
 * Puts together the popup for choosing a background, the marks on the game scene and the three
 * tool scenes. Each tool scene gets the environment that replaces services first and then the
 * component that does the tool's work. In MarkGameScene a node that is not found is passed over,
 * so the scene is still usable without that mark.
 */
#include "board/level_file/level_file.h"
#include "board/scene/board_scene.h"
#include "contracts/level_collection.h"
#include "devtools/creative/cheat_creative.h"
#include "devtools/creative/creative_marks.h"
#include "devtools/creative/creative_scene.h"
#include "devtools/creative/creative_tools.h"
#include "devtools/creative/level_design_converter.h"
#include "devtools/tool_scenes.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_field.h"
#include "features/level_flow/ui/page_in_game.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr Rgba kKeyingGreen = Rgba::Hex(0x00b140);

}  // namespace

void BuildPopupCheat(PopupCheat& popup) {
  popup.recyclePopup = true;
  // Added before the dialog, because the input box and the button below are bound to its _input
  // and _button.
  auto& loader = popup.GetNode().AddChild("CheatLoadBg").Add<CheatLoadBg>();
  Dialog(popup, {.title = "Creative", .close = ClosesPopup("btnCloseCheat"), .frame = Tone::Purple},
         Body("Paste the path of a picture to put behind the level."),
         InputBox(CheatLoadBg::kField, "Picture file").Bind(loader._input),
         Button(CheatLoadBg::kButton, "Load background", {.width = 560}).Bind(loader._button));
}

void MarkGameScene(Node& scene) {
  Node* background = scene.Find(kBoardBackgroundPath);
  if (background && background->Get<Image>()) background->Add<GameBackground>();
  if (background && background->Parent()) {
    Node& green = Mount(*background->Parent(),
                        Element("GreenScreen").Stretch().Add(SolidColor(kKeyingGreen).Stretch()));
    // Directly after the background in its parent: with the background at index 2 this goes to 3,
    // ahead of the siblings that followed it.
    green.SetSiblingIndex(background->SiblingIndex() + 1);
    // The coloured child is what gets switched, so the node that carries GreenScreen stays active
    // itself.
    Node& container = *green.Children().front();
    green.Add<GreenScreen>().greenContainer = container;
  }
  if (Node* pages = scene.Find(kLevelPagesCanvas)) pages->Add<ToggleUIObject>();
}

namespace {

void AddEnvironment(Node& scene) {
  // Before anything of the scene asks for the services it replaces.
  scene.AddChild("CreativeEnvironment").Add<CreativeEnvironment>();
}

}  // namespace

void BuildLevelDesignScene(Node& scene) {
  AddEnvironment(scene);
  // The designer's work: here a level of the game, laid out again from its markers.
  const int number = ToolScenes::RangeOf(LoadLevelFromLevelDesign::kScene).LevelFrom;
  const LevelConfig config = Services::Get<ILevelCollection>().GetLevel(number);
  // Has to be in the scene before LoadLevelFromLevelDesign starts, since its OnStart searches for
  // a design and gives up without one.
  LevelDesignConverter::DesignFromFile(scene, LoadLevelFile(config.levelTemplate));
  scene.AddChild("LoadLevelFromLevelDesign").Add<LoadLevelFromLevelDesign>();
  scene.AddChild("GivesWayToTheGame")
      .Add<GivesWayToTheGame>(std::vector<std::string>{LoadLevelFromLevelDesign::kScene});
}

void BuildAssetBundleScene(Node& scene) {
  AddEnvironment(scene);
  scene.AddChild("LoadLevelFromAssetBundle").Add<LoadLevelFromAssetBundle>();
  scene.AddChild("GivesWayToTheGame")
      .Add<GivesWayToTheGame>(std::vector<std::string>{LoadLevelFromAssetBundle::kScene});
}

void BuildScreenshotScene(Node& scene) {
  AddEnvironment(scene);
  auto& batch = scene.AddChild("ScsLevel").Add<ScsLevel>();
  const LevelRange& range = ToolScenes::RangeOf(ScsLevel::kScene);
  // Scs counts from 1 up to and including this, so a LevelTo of 30 gives levels 1 to 30 in place
  // of the default 450.
  batch.levelCount = range.LevelTo;
}

}  // namespace boltara
