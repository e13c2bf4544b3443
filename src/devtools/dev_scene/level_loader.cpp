/*
 * Loads the service and game scenes and brings a level into play. LoadLevel treats the level it is
 * given as a template: it replaces the game scene, switches the template off and plays a clone
 * placed in the new scene. StartPlaying is the last stage and expects InitLevel to have finished.
 * The current level and the loaded callback are global, so all callers share them.
 */
#include "devtools/dev_scene/level_loader.h"

#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/level/level.h"
#include "contracts/game_controller.h"
#include "contracts/scene_names.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/ui/page_in_game.h"

namespace boltara {
namespace {

constexpr int kNoLevelNumber = -1;

struct LoaderState {
  Ref<Level> currentLevel;
  std::function<void()> onLevelLoaded;
};

// Ends with the copy, which goes with its scene when the game moves on meanwhile.
Task<> InitAndPlay(Ref<Level> level);

}  // namespace

Ref<Level>& LevelLoader::CurrentLevel() { return Global<LoaderState>().currentLevel; }

std::function<void()>& LevelLoader::OnLevelLoaded() { return Global<LoaderState>().onLevelLoaded; }

Task<> LevelLoader::LoadSceneService() {
  if (!Scenes::IsLoaded(SERVICE_SCENE)) co_await Scenes::LoadAsync(SERVICE_SCENE);
}

Task<> LevelLoader::LoadSceneGame() { co_await Scenes::LoadAsync(GAME_SCENE); }

// Repeats until none is loaded, so a second copy of the scene would go too.
Task<> LevelLoader::UnloadSceneGame() {
  while (Scenes::IsLoaded(GAME_SCENE)) co_await Scenes::Unload(GAME_SCENE);
}

Task<> LevelLoader::StartPlaying(Ref<Level> level) {
  level->StartGame();
  IBoxCreatorService::Service().SetLevel(*level, kNoLevelNumber);
  co_await IBoxCreatorService::Service().StartCreateBox();
  IGameController::Service().SetState(GameState::Playing);
  co_await IGameCamera::Service().PlayIntro();
  IPageInGame::Service().Active(true);
  co_await IPageInGame::Service().Enter();
}

Task<> LevelLoader::LoadLevel(Ref<Level> level) {
  co_await UnloadSceneGame();
  co_await LoadSceneGame();
  Node& template_ = level->GetNode();
  template_.SetActive(false);
  // Empty on the first load, when there is no earlier copy to remove.
  if (Ref<Level>& previous = CurrentLevel()) previous->GetNode().Destroy();
  Node& copy = template_.Clone(*Scenes::Root(GAME_SCENE));
  // The clone comes from a template that was just switched off, so it is switched on explicitly.
  copy.SetActive(true);
  const Ref<Level> made = copy.Get<Level>();
  CurrentLevel() = made;
  co_await InitAndPlay(made);
}

namespace {

Task<> InitAndPlay(Ref<Level> level) {
  co_await NextFrame();
  co_await level->InitLevel();
  co_await NextFrame();
  co_await LevelLoader::StartPlaying(level);
  // A callback is optional, and calling an empty std::function would throw.
  if (const auto& loaded = LevelLoader::OnLevelLoaded()) loaded();
}

}  // namespace

}  // namespace boltara
