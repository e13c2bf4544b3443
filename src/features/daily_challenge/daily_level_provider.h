#pragma once

#include <string>
#include <vector>

#include "contracts/daily_challenge.h"
#include "framework/config/game_config.h"

namespace boltara::DailyChallenge {

// The daily levels of the calendar year: a level for each day of each month, by address, and a
// pool for the days that have none.
struct DailyChallengeLevelProvider final : GameConfig, IDailyChallengeLevelProvider {
  static constexpr const char* CONFIG_NAME = "DailyChallengeLevelProvider";
  static constexpr int kMonths = 12;

  struct MonthLevels {
    std::string monthName;
    // Index: the day of the month - 1. An empty entry takes a level from the pool.
    std::vector<std::string> levels;
  };

  std::string GetLevel() const override;
  std::string GetLevelForDate(DateTime date) const override;
  // The same date gives the same level. It seeds the shared generator, as the other draws of the
  // level lists do.
  std::string GetFallbackLevel(DateTime date) const;

  // January first.
  std::vector<MonthLevels> yearlyLevels;
  std::vector<std::string> fallbackLevels;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeLevelProvider::MonthLevels, (), (monthName, levels))
BOOST_DESCRIBE_STRUCT(DailyChallengeLevelProvider, (), (yearlyLevels, fallbackLevels))

}  // namespace boltara::DailyChallenge
