#pragma once

#include <string>
#include <vector>

#include "contracts/level_types.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

class Json;

// One entry of the level lists.
struct LevelConfig {
  const std::string& GetId() const { return id; }

  std::string id;
  // The address by which the level is loaded.
  std::string levelTemplate;
  // A sprite's name.
  std::string levelIcon;
  ELevelType levelType = ELevelType::Model;
  bool isHard = false;
};

// {"id": "cottage", "levelType": "Cube", "isHard": true}, of which only the id is needed: it is the
// address too, and the icon is "levels/<id>". Null is an empty entry.
void ReadJson(const Json& json, LevelConfig& level);

// The level lists as they were shipped. An entry without an id is empty.
class ILevelDatabase : public IService<ILevelDatabase> {
 public:
  virtual const std::vector<LevelConfig>& GetLevels() const = 0;
  virtual const std::vector<LevelConfig>& GetLevels_Test() const = 0;
  virtual const std::vector<LevelConfig>& GetLoopLevelsCube() const = 0;
  virtual const std::vector<LevelConfig>& GetLoopLevelsModel() const = 0;
  // Re-seeds the shared generator.
  virtual LevelConfig GetRandomLevel(int seed) const = 0;
};

// The levels that remote configuration has withdrawn.
class ILevelRemover : public IService<ILevelRemover> {
 public:
  virtual bool IsRemoveLevel(const std::string& levelId) const = 0;
  virtual Subscription RegisterOnRemoveLevelChange(const Object& owner, Action action) = 0;
};

class ILevelCollection : public IService<ILevelCollection> {
 public:
  // For any number; one below 1 gets level 1. Past the fixed list it re-seeds the shared generator.
  virtual LevelConfig GetLevel(int level) const = 0;
};

}  // namespace boltara
