#pragma once

#include "contracts/level_collection.h"
#include "devtools/dev_scene/mesh_tools.h"
#include "engine/core/ref.h"
#include "framework/services/needs.h"

namespace boltara {

class Level;

// Starts the developer scene's level with the board's services, once, when the scene starts.
class DevSceneAutoPlay final : public Component, public Needs<ILevelCollection> {
 public:
  static constexpr const char* kScene = "DevScene";
  static constexpr const char* kStatScene = "GameplayStat";
  static constexpr int kFrameRate = 60;

  void Init(ILevelCollection& levels) override { _levels = levels; }

  // Set in the scene; else the first level in the loaded scenes, else the collection's level of
  // this number, placed in the developer scene.
  Ref<Level> level;
  int levelNumber = 1;

 protected:
  void OnStart() override;

 private:
  Task<> Begin();
  Task<> LoadLevel();
  Task<Ref<Level>> FindLevel();

  Ref<ILevelCollection> _levels;
};

// Tries the shapes of the played level's file, as it reads now, on the level in play: all of them
// through the replacer, or through its pool, which keeps the first shape it was given of each name.
class DevSceneMeshes final : public Component {
 public:
  static constexpr const char* kReplaceButton = "btnReplaceMeshes";
  static constexpr const char* kPoolButton = "btnPoolMeshes";

  Ref<DevSceneAutoPlay> autoPlay;
  Ref<LevelMeshReplacer> replacer;

  void Replace(bool throughPool);

 private:
  Ref<Node> _model;
};

// Loads the scene it is in again.
class ButtonReloadScene final : public Component {
 public:
  static constexpr const char* kButton = "btnReloadScene";
  void Reload();
};

// Removes its object the moment the object is made.
class AutoDestroy final : public Component {
 protected:
  void OnCreate() override;
};

// Marks a level copy in a designer's scene; it does nothing.
class AdrLevelCloner final : public Component {};

}  // namespace boltara
