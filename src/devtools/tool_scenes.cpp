#include "devtools/tool_scenes.h"

#include "contracts/global_data.h"
#include "contracts/scene_names.h"
#include "devtools/auto_check_level.h"
#include "devtools/auto_test_level.h"
#include "devtools/creative/creative_tools.h"
#include "devtools/dev_scene/dev_scene_auto_play.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/main_controller.h"
#include "features/level_flow/ui/loading_view.h"
#include "ui/app.h"

namespace boltara {
namespace {

struct DevSceneRange : LevelRange {};
struct DesignRange : LevelRange {};
struct BundleRange : LevelRange {};
struct ScreenshotRange : LevelRange {
  ScreenshotRange() { LevelTo = ScsLevel::kDefaultLevelCount; }
};

}  // namespace

LevelRange& ToolScenes::RangeOf(const std::string& name) {
  if (name == AutoCheckLevel::kScene) return AutoCheckLevel::Range();
  if (name == AutoTestLevel::kScene) return AutoTestLevel::Range();
  // The developer scene plays the first level of its range.
  if (name == DevSceneAutoPlay::kScene) return Global<DevSceneRange>();
  // The level design scene lays out the first level of its range; the batch of screenshots takes
  // levels 1 to the last.
  if (name == LoadLevelFromLevelDesign::kScene) return Global<DesignRange>();
  if (name == ScsLevel::kScene) return Global<ScreenshotRange>();
  if (name == LoadLevelFromAssetBundle::kScene) return Global<BundleRange>();
  throw std::invalid_argument("unknown tool scene: " + name);
}

void ToolScenes::Open(const std::string& name) {
  _opening.Cancel();
  _tool.Cancel();
  _opening = Run(Load(name));
}

void ToolScenes::RunTool(TaskBase task) {
  _tool.Cancel();
  _tool = Run(std::move(task));
}

void ToolScenes::OpenOnLevel(const std::string& name, int level) {
  RangeOf(name).LevelFrom = level;
  Open(name);
}

Task<> ToolScenes::Load(std::string name) {
  co_await TakeOver();
  Scenes::Load(name);
}

Task<> ToolScenes::TakeOver() {
  GlobalData::SetPlayType(EPlayType::Test);
  co_await WaitUntil([] { return Scenes::IsLoaded(MAIN_SCENE); });
  Services::Get<MainController>().CancelSwitch();
  co_await Scenes::Unload(AutoCheckLevel::kScene);
  co_await Scenes::Unload(AutoTestLevel::kScene);
  co_await Scenes::Unload(DevSceneAutoPlay::kScene);
  co_await Scenes::Unload(DevSceneAutoPlay::kStatScene);
  co_await Scenes::Unload(LoadLevelFromLevelDesign::kScene);
  co_await Scenes::Unload(LoadLevelFromAssetBundle::kScene);
  co_await LevelWalk::TryUnloadSceneGame();
  // A level's popup may have asked for the next level as it went.
  Services::Get<MainController>().CancelSwitch();
  App::PopupContainer().HideAll();
  co_await Services::Get<ILoadingService>().HideLoading();
}

bool GivesWayToTheGame::TheGameWentOn() {
  // The game's way to another screen begins with its loading screen; the tools show none.
  return Scenes::Find<LoadingView>() || Scenes::IsLoaded(MENU_SCENE) ||
         Scenes::IsLoaded(DAILY_CHALLENGE_SCENE) || GlobalData::PlayType() != EPlayType::Test;
}

void GivesWayToTheGame::OnUpdate() {
  if (_leaving) return;
  if (!_homeLeft) {
    _homeLeft = !Scenes::IsLoaded(MENU_SCENE);
    return;
  }
  if (!TheGameWentOn()) return;
  _leaving = true;
  Scenes::KeepAlive().Run([](std::vector<std::string> scenes) -> Task<> {
    for (const std::string& scene : scenes) co_await Scenes::Unload(scene);
  }(_scenes));
}

}  // namespace boltara
