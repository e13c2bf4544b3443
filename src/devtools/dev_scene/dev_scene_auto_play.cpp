/*
 * Starts one level for the developer scene and swaps its shapes on demand. OnStart runs Begin,
 * which unloads the menu and sees that the service and overlay scenes are loaded; LoadLevel then
 * reloads the game scene, finds the level, initialises it and starts it. The level found is stored
 * in the public field, from which DevSceneMeshes reads it.
 */
#include "devtools/dev_scene/dev_scene_auto_play.h"

#include "board/level/level.h"
#include "board/level/level_loader.h"
#include "contracts/difficulty.h"
#include "contracts/global_data.h"
#include "contracts/scene_names.h"
#include "devtools/dev_scene/level_loader.h"
#include "devtools/tool_scenes.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace boltara {

void DevSceneAutoPlay::OnStart() {
  Time::SetTargetFrameRate(kFrameRate);
  GlobalData::SetPlayType(EPlayType::Test);
  Run(Begin());
}

Task<> DevSceneAutoPlay::Begin() {
  // The designer's level alone, without the home screen and what it would open.
  co_await Scenes::Unload(MENU_SCENE);
  co_await LevelLoader::LoadSceneService();
  if (!Scenes::IsLoaded(kStatScene)) co_await Scenes::LoadAsync(kStatScene);
  // Runs on by itself; the scene's start is over.
  Run(LoadLevel());
}

Task<Ref<Level>> DevSceneAutoPlay::FindLevel() {
  if (level) co_return level;
  if (Level* found = Scenes::Find<Level>()) co_return found;
  co_return co_await LoadLevelAsset(&GetNode(), _levels->GetLevel(levelNumber).levelTemplate);
}

Task<> DevSceneAutoPlay::LoadLevel() {
  co_await LevelLoader::UnloadSceneGame();
  co_await LevelLoader::LoadSceneGame();
  const Ref<Level> played = co_await FindLevel();
  level = played;
  co_await NextFrame();
  co_await played->InitLevel();
  co_await NextFrame();
  // Comes before StartPlaying, where the boxes are created, so the handle has this level's
  // settings by then.
  Services::Get<ILevelDifficultyHandle>().Init(played->difficultConfig, played->levelType);
  co_await LevelLoader::StartPlaying(played);
}

void DevSceneMeshes::Replace(bool throughPool) {
  // Nothing happens until LoadLevel has stored a level.
  if (!autoPlay || !autoPlay->level || !replacer) return;
  replacer->levelContainer = autoPlay->level->GetNode();
  if (_model) _model->Destroy();
  try {
    // The shapes are looked up by the name of the level's node. On failure the method returns
    // before either replace call, so the shapes in play stay.
    _model = ModelFromLevelFile(GetNode(), autoPlay->level->GetNode().Name());
  } catch (const std::exception& error) {
    Log::Error("Cannot read the level's shapes: {}", error.what());
    return;
  }
  if (throughPool) {
    if (replacer->pool) replacer->pool->meshContainers = {_model};
    replacer->Replace2();
  } else {
    replacer->fbxAsset = _model;
    replacer->Replace1();
  }
  // Seen only on the level: the model itself stays out of the picture.
  _model->SetActive(false);
}

void ButtonReloadScene::Reload() { Services::Get<ToolScenes>().Open(DevSceneAutoPlay::kScene); }

void AutoDestroy::OnCreate() { GetNode().Destroy(); }

}  // namespace boltara
