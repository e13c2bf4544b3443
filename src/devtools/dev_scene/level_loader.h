#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/task/task.h"

namespace boltara {

class Level;

// Plays a copy of a level object in a fresh level scene; the object itself stays as a template.
class LevelLoader {
 public:
  static Task<> LoadLevel(Ref<Level> level);
  static Task<> LoadSceneService();
  static Task<> LoadSceneGame();
  static Task<> UnloadSceneGame();

  // The copy that was made last, for the rest of the run.
  static Ref<Level>& CurrentLevel();
  // After each load that has completed.
  static std::function<void()>& OnLevelLoaded();

  // The level just built: its boxes, the playing state, the camera's entrance and the level page.
  static Task<> StartPlaying(Ref<Level> level);
};

}  // namespace boltara
