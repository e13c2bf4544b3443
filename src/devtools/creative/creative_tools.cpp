/*
 * Runs the recording and trial tools. The design tool and the bundle tool turn a LevelDesign into
 * a Level with LevelDesignConverter and hand it to LevelLoader::LoadLevel, which plays a copy of
 * it. The screenshot tool instead reloads the game scene for each number and drives the level
 * itself in Capture. All three set the play type to Test and begin unloading the menu scene when
 * they start.
 */
#include "devtools/creative/creative_tools.h"

#include <filesystem>

#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/level/level.h"
#include "board/level/level_design.h"
#include "board/level/level_loader.h"
#include "contracts/game_controller.h"
#include "contracts/global_data.h"
#include "contracts/scene_names.h"
#include "devtools/creative/level_bundle.h"
#include "devtools/creative/level_design_converter.h"
#include "devtools/dev_scene/level_loader.h"
#include "devtools/tool_scenes.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/keys.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/ui/page_in_game.h"
#include "platform/links.h"

namespace boltara {
namespace {

constexpr int kNoLevelNumber = -1;

// A recording shows the level alone, without the home screen and what it would open.
Task<> LeaveHome() { co_await Scenes::Unload(MENU_SCENE); }

}  // namespace

void CreativeEnvironment::OnCreate() {
  Services::Set<IBoosterTracking, ICanShowPopupAdsAddBox, IAdsService>(*this);
}

void LoadLevelFromLevelDesign::OnStart() {
  GlobalData::SetPlayType(EPlayType::Test);
  LevelDesign* design = Scenes::Find<LevelDesign>();
  if (!design) {
    Log::Error("No level design is in the scene");
    return;
  }
  // The design's own node becomes the level; LoadLevel then switches it off and plays a clone.
  const Ref<Level> level = LevelDesignConverter::CreateLevelFromLevelDesign(*design);
  Run([level]() -> Task<> {
    co_await LeaveHome();
    co_await LevelLoader::LoadLevel(level);
  });
}

std::vector<std::string> LoadLevelFromAssetBundle::ReadConfig(const std::string& text) {
  std::vector<std::string> lines;
  // Stops after two lines, so later ones are ignored. For "a/b\r\nLevel" the first pass cuts at 4,
  // drops the carriage return and moves start to 5; the second finds no line break, so end is the
  // size, 10.
  for (std::size_t start = 0; start < text.size() && lines.size() < 2;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    // A file written on Windows ends its lines with a carriage return, which no path has.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(Utility::RemoveExtraSpaces(line));
    start = end + 1;
  }
  // One line is no use without the other: "a/b\n" yields a single line, because start then equals
  // the size, and so comes back empty.
  if (lines.size() < 2) lines.clear();
  return lines;
}

void LoadLevelFromAssetBundle::OnStart() {
  GlobalData::SetPlayType(EPlayType::Test);
  Run(LeaveHome());
}

void LoadLevelFromAssetBundle::OnUpdate() {
  if (Keys::GetKeyDown(kReloadKey)) LoadLevelFromCfg();
}

void LoadLevelFromAssetBundle::LoadLevelFromCfg() {
  if (!Assets::Exists(kConfigFile)) {
    Log::Error("{} is missing from the assets", kConfigFile);
    return;
  }
  const std::vector<std::string> lines = ReadConfig(Assets::ReadText(kConfigFile));
  if (lines.empty()) {
    Log::Error("{} needs the bundle's path on its first line and the design's name on its second",
               kConfigFile);
    return;
  }
  LoadAssetBundle(lines[0], lines[1]);
}

void LoadLevelFromAssetBundle::LoadAssetBundle(const std::string& assetBundlePath,
                                               const std::string& prefabName) {
  Log::Info("{}", assetBundlePath);
  if (assetBundlePath.empty() || !std::filesystem::is_regular_file(assetBundlePath)) {
    Log::Error("AssetBundle path is invalid or file does not exist.");
    return;
  }
  const std::optional<LevelBundle> bundle = LevelBundle::LoadFromFile(assetBundlePath);
  if (!bundle) {
    Log::Error("Failed to load AssetBundle from path: {}", assetBundlePath);
    return;
  }
  // Stays null both when the bundle lacks the name and when a damaged design throws, so the one
  // check below stops either case.
  LevelDesign* design = nullptr;
  try {
    design = bundle->LoadAsset(prefabName, GetNode());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  if (!design) {
    Log::Error("Failed to load asset 'MyPrefab' from AssetBundle.");
    return;
  }
  Level& level = LevelDesignConverter::CreateLevelFromLevelDesign(*design);
  // A later press replaces the copy that an earlier one is still building.
  _loading.Cancel();
  _loading = Run(LevelLoader::LoadLevel(level));
}

std::string ScsLevel::OutputFolder(const std::string& root) {
  return (std::filesystem::path(root.empty() ? DesktopFolder() : root) / kFolder).string();
}

void ScsLevel::OnStart() {
  GlobalData::SetPlayType(EPlayType::Test);
  // Not a member: it runs on once its scene, which it unloads, has gone, until another tool is
  // opened.
  Services::Get<ToolScenes>().RunTool(Scs(_levels, levelCount, OutputFolder(outputRoot)));
}

// Static and given all it needs as arguments, since unloading kScene takes away the ScsLevel that
// started it and its members could not be read after that.
Task<> ScsLevel::Scs(Ref<ILevelCollection> levels, int count, std::string folder) {
  co_await LeaveHome();
  co_await Scenes::Unload(kScene);
  std::filesystem::create_directories(folder);
  for (int i = 1; i <= count; ++i) {
    // The tester has gone home, or on to a level of the game.
    if (GivesWayToTheGame::TheGameWentOn()) co_return;
    GlobalData::SetPlayingLevel(i);
    // Each level gets a fresh game scene, so nothing of the one before is left in its picture.
    co_await LevelLoader::UnloadSceneGame();
    co_await LevelLoader::LoadSceneGame();
    co_await NextFrame();
    const LevelConfig config = levels->GetLevel(i);
    // Level 3 with the id abc goes to Level_3_RealName_abc.png; the number keeps the files apart
    // even if two entries share an id.
    const std::string path = fmt::format("{}/Level_{}_RealName_{}.png", folder, i, config.GetId());
    const Ref<Level> level =
        co_await LoadLevelAsset(Scenes::Root(GAME_SCENE), config.levelTemplate);
    co_await Capture(level, path);
    co_await NextFrame();
  }
}

// Repeats the steps of LevelLoader::StartPlaying after InitLevel, but calls ForceIntro where that
// awaits PlayIntro, so the picture does not wait for an intro. A change to the starting order
// there probably has to be made here too.
Task<> ScsLevel::Capture(Ref<Level> level, std::string path) {
  co_await NextFrame();
  co_await level->InitLevel();
  co_await NextFrame();
  level->StartGame();
  IBoxCreatorService::Service().SetLevel(*level, kNoLevelNumber);
  co_await IBoxCreatorService::Service().StartCreateBox();
  IGameController::Service().SetState(GameState::Playing);
  IGameCamera::Service().ForceIntro();
  IPageInGame::Service().Active(true);
  co_await IPageInGame::Service().Enter();
  co_await NextFrame();
  // Taken one frame after Enter has finished, so a frame has passed with the page in place.
  ScreenCapture::Take().SavePng(path);
}

}  // namespace boltara
