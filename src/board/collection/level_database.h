#pragma once

#include "contracts/level_collection.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

class LevelDatabase : public GameConfig, public ILevelDatabase {
 public:
  const std::vector<LevelConfig>& GetLevels() const override { return levels; }
  const std::vector<LevelConfig>& GetLevels_Test() const override { return levels_Test; }
  const std::vector<LevelConfig>& GetLoopLevelsCube() const override { return loopLevelsCube; }
  const std::vector<LevelConfig>& GetLoopLevelsModel() const override { return loopLevelsModel; }
  LevelConfig GetRandomLevel(int seed) const override;

  std::vector<LevelConfig> levels;
  // Another choice of the first ten.
  std::vector<LevelConfig> levels_Test;
  std::vector<LevelConfig> loopLevelsModel, loopLevelsCube;
};
BOOST_DESCRIBE_STRUCT(LevelDatabase, (), (levels, levels_Test, loopLevelsModel, loopLevelsCube))

// An entry without an id is passed over, and the loops fall back on the levels, so these are what a
// player always needs.
void CheckLimits(const LevelDatabase& database);

// Its value is the ids of the withdrawn levels.
class ScriptableLevelRemover : public ScriptableStringArray, public ILevelRemover {
 public:
  bool IsRemoveLevel(const std::string& levelId) const override;
  Subscription RegisterOnRemoveLevelChange(const Object& owner, Action action) override;
};

}  // namespace boltara
