#pragma once

#include "features/difficulty/dynamic_level_component.h"

namespace boltara {

// What one use, or one in stock, of each booster counts for.
struct BoosterWeightConfig {
  static constexpr const char* kAssetName = "dynamic_diff_booster_weight";

  float AddBoxWeight = 1.2f;
  float DrillWeight = 0.8f;
  float MagnetWeight = 0.8f;
  float BroomWeight = 0.8f;
  float HammerWeight = 1;
};
BOOST_DESCRIBE_STRUCT(BoosterWeightConfig, (),
                      (AddBoxWeight, DrillWeight, MagnetWeight, BroomWeight, HammerWeight))

struct LastGameResultComponentConfig : ArithmeticComponentConfig {
  static constexpr const char* kAssetName = "dynamic_diff_last_game_result_config";

  float cWin = 1.4f;
  float cLose = 1;
  // At each threshold, so much is taken off: in weighted boosters, and in minutes.
  float cBoosterThreshold = 2;
  float mBooster = 0.4f;
  float cTimeThreshold = 15;
  float mTime = 0.4f;
};
BOOST_DESCRIBE_STRUCT(LastGameResultComponentConfig, (),
                      (Exponent, cWin, cLose, cBoosterThreshold, mBooster, cTimeThreshold, mTime))

struct LoseStreakComponentConfig : ArithmeticComponentConfig {
  static constexpr const char* kAssetName = "dynamic_diff_lose_streak_config";

  // So many losses in a row bring the base down to the value.
  int cLoseStreakThreshold = 5;
  float cLoseStreakValue = 0.2f;
};
BOOST_DESCRIBE_STRUCT(LoseStreakComponentConfig, (),
                      (Exponent, cLoseStreakThreshold, cLoseStreakValue))

struct WinRateComponentConfig : ArithmeticComponentConfig {
  static constexpr const char* kAssetName = "dynamic_diff_win_rate_config";

  float cWinRateThresholdMin = 0.2f;
  // The rate that changes nothing.
  float cWinRateThreshold = 0.5f;
};
BOOST_DESCRIBE_STRUCT(WinRateComponentConfig, (),
                      (Exponent, cWinRateThresholdMin, cWinRateThreshold))

struct TimeInSessionComponentConfig : ArithmeticComponentConfig {
  static constexpr const char* kAssetName = "dynamic_diff_time_in_session_config";

  // In minutes.
  float cTimeThreshold = 30;
};
BOOST_DESCRIBE_STRUCT(TimeInSessionComponentConfig, (), (Exponent, cTimeThreshold))

struct LongTimeNoActiveComponentConfig : ArithmeticComponentConfig {
  static constexpr const char* kAssetName = "dynamic_diff_long_time_no_active_config";

  float dayThreshold = 2;
};
BOOST_DESCRIBE_STRUCT(LongTimeNoActiveComponentConfig, (), (Exponent, dayThreshold))

struct WinStreakComponentConfig : ExponentialComponentConfig {
  static constexpr const char* kAssetName = "dynamic_diff_win_streak_config";

  int cWinStreakThreshold = 0;
  int maxWinStreak = 3;
};
BOOST_DESCRIBE_STRUCT(WinStreakComponentConfig, (), (Multiply, cWinStreakThreshold, maxWinStreak))

struct ResourcesStorageComponentConfig : ExponentialComponentConfig {
  static constexpr const char* kAssetName = "dynamic_diff_resources_storage_config";

  // Only what lies above the threshold counts, and no more of it than the maximum.
  float cResourcesThreshold = 4;
  float cResourcesThresholdMax = 4;
};
BOOST_DESCRIBE_STRUCT(ResourcesStorageComponentConfig, (),
                      (Multiply, cResourcesThreshold, cResourcesThresholdMax))

}  // namespace boltara
