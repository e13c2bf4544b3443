#pragma once

#include <string>

#include <boost/describe.hpp>

#include "contracts/level_types.h"
#include "framework/config/game_config.h"
#include "framework/services/services.h"

namespace boltara {

// One level of the game.
struct LevelConfig : GameConfig {
  static constexpr const char* CONFIG_NAME = "LevelConfig";

  const std::string& GetId() const { return name; }

  std::string name;
  // The level asset's address.
  std::string levelTemplate;
  // A sprite's name.
  std::string levelIcon;
  ELevelType levelType = ELevelType::Model;
  bool isHard = false;
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (), (name, levelTemplate, levelIcon, levelType, isHard))

class ILevelCollection : public IService<ILevelCollection> {
 public:
  // Levels are numbered from 1, without end.
  virtual const LevelConfig& GetLevel(int level) = 0;
};

}  // namespace boltara
