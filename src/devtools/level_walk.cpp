#include "devtools/level_walk.h"

#include "board/level/level.h"
#include "board/level/level_loader.h"
#include "contracts/global_data.h"
#include "contracts/scene_names.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace boltara {

Task<> LevelWalk::Walk(LevelRange range) {
  GlobalData::SetPlayType(EPlayType::Test);
  for (std::int64_t number = range.LevelFrom; number <= range.LevelTo; ++number) {
    co_await Visit(static_cast<int>(number));
  }
}

Task<> LevelWalk::Visit(int number) {
  LevelConfig config;
  try {
    config = _levelCollection->GetLevel(number);
    LogStart(number, config.GetId());
    co_await LoadLevel(config);
    co_return;
  } catch (const std::exception& error) {
    LogCannotLoad(number, config.GetId());
    Log::Error("{}", error.what());
  }
  // A long range of levels that fail at once must not hold up the frame.
  co_await NextFrame();
}

Task<> LevelWalk::TryUnloadSceneGame() {
  while (Scenes::IsLoaded(GAME_SCENE)) co_await Scenes::Unload(GAME_SCENE);
}

Task<> LevelWalk::LoadSceneGame() {
  co_await TryUnloadSceneGame();
  co_await Scenes::LoadAsync(GAME_SCENE);
}

// The level goes into the scene, so the next one's unloading clears it away.
Task<Ref<Level>> LevelWalk::BuildLevel(LevelConfig config) {
  co_await LoadSceneGame();
  const Ref<Level> level = co_await LoadLevelAsset(Scenes::Root(GAME_SCENE), config.levelTemplate);
  co_return co_await Started(level);
}

// Ends with the level, as when the game moves on meanwhile.
Task<Ref<Level>> LevelWalk::Started(Ref<Level> level) {
  co_await level->InitLevel();
  co_await NextFrame();
  level->StartGame();
  co_return level;
}

}  // namespace boltara
