#pragma once

#include "contracts/level_collection.h"
#include "framework/config/scriptable_values.h"
#include "framework/services/needs.h"

namespace boltara {

// Gives every level number a level: the fixed list first, then two lists that go round.
class LevelCollectionService : public Component,
                               public ILevelCollection,
                               public Needs<ILevelDatabase, ILevelRemover> {
 public:
  void Init(ILevelDatabase& levelDatabase, ILevelRemover& levelRemover) override;
  LevelConfig GetLevel(int level) const override;

  // While true, the first ten levels come from the test list.
  Ref<ScriptableBool> ScriptableFirst10Level;

 private:
  using Levels = std::vector<LevelConfig>;

  void CheckLevelRemover();
  const Levels& LoopFor(int level) const;

  Ref<ILevelRemover> _levelRemover;
  Levels _fixLevels, _fixLevels_Test, _loopLevelsCube, _loopLevelsModel;
  Levels _shippedLevels;
};

}  // namespace boltara
