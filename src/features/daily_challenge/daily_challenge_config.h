#pragma once

#include <vector>

#include "contracts/daily_challenge.h"
#include "framework/config/game_config.h"

namespace boltara::DailyChallenge {

// Flags of one daily level, carried for the level tables.
struct LevelDailyChallenge {
  bool limitBoxes = false;
  bool isHard = false;
};
BOOST_DESCRIBE_STRUCT(LevelDailyChallenge, (), (limitBoxes, isHard))

class IDailyChallengeConfig {
 public:
  virtual ~IDailyChallengeConfig() = default;
  virtual const std::vector<LevelDailyChallenge>& Levels() const = 0;
  // The first table is for the players of the advertising set.
  virtual const std::vector<DailyChallengeMileStone>& GetMileStones(bool isMls1) const = 0;
};

// The two chest tables: five chests each, in ascending order of score.
struct DailyChallengeConfig final : GameConfig, IDailyChallengeConfig {
  static constexpr const char* CONFIG_NAME = "DailyChallengeConfig";

  const std::vector<LevelDailyChallenge>& Levels() const override { return levels; }
  const std::vector<DailyChallengeMileStone>& GetMileStones(bool isMls1) const override {
    return isMls1 ? mileStones_1 : mileStones_2;
  }

  std::vector<DailyChallengeMileStone> mileStones_1, mileStones_2;
  std::vector<LevelDailyChallenge> levels;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeConfig, (), (mileStones_1, mileStones_2, levels))

}  // namespace boltara::DailyChallenge
