#pragma once

#include <vector>

#include "contracts/duck_race.h"
#include "engine/json/json_limits.h"
#include "features/live_events/event_remote_holder.h"
#include "framework/config/game_config.h"

namespace boltara::DuckRace {

namespace DRConsts {
inline constexpr const char* DREventName = "duck_race";
inline constexpr const char* DRPlacement = "duck_race";
inline constexpr const char* DRClaimTitle = "Duck Race Reward";
inline constexpr const char* DRStartBonusTitle = "Duck Race Started!";
// Unlimited lives, in seconds, that a run of the lives variant starts with.
inline constexpr int DRStartBonusLives = 900;
// The race has a lane for each rival of a stage, and these many lanes beside the player's.
inline constexpr int DRMostRivals = 5;
}  // namespace DRConsts

// Monday to Thursday of every week, from level 26.
struct DRRemoteConfig : EventRemoteConfig {
  DRRemoteConfig() : EventRemoteConfig{false, 26, {{0, 3}, {7, 10}, {14, 17}, {21, 24}}} {}
};
BOOST_DESCRIBE_STRUCT(DRRemoteConfig, (EventRemoteConfig), ())

class ScriptableDR final : public ScriptableEvent<DRRemoteConfig> {
 public:
  static constexpr const char* FILE_NAME = "scriptable_dr";
  static constexpr const char* REMOTE_KEY = "duck_race_config";
};

// How the rivals of one stage play.
struct DRBotConfig {
  // Seconds that a won level takes: from the first up to the second, less one.
  std::vector<int> timeWin{60, 120};
  int timeLose = 60;
  // Percent chance that the rival of each creation index wins a level.
  std::vector<int> winRate;
};
BOOST_DESCRIBE_STRUCT(DRBotConfig, (), (timeWin, timeLose, winRate))

class IDRConfig {
 public:
  virtual ~IDRConfig() = default;
  virtual const std::vector<DRStage>& GetStages() const = 0;
  virtual const std::vector<DRStage>& GetStagesLives() const = 0;
  // Each of these is null for a stage outside the tables.
  virtual const int* GetNumBotStage(int stage) const = 0;
  // The second table serves the run in which a player first joins, and levels above 420.
  virtual const DRBotConfig* GetBotInStage(int stage, int level, bool isFirstJoin) const = 0;
};

struct DRConfig final : GameConfig, IDRConfig {
  static constexpr const char* CONFIG_NAME = "DRConfig";
  static constexpr int kQuickRivalsAbove = 420;

  const std::vector<DRStage>& GetStages() const override { return stages; }
  const std::vector<DRStage>& GetStagesLives() const override { return stagesLives; }
  const int* GetNumBotStage(int stage) const override;
  const DRBotConfig* GetBotInStage(int stage, int level, bool isFirstJoin) const override;

  std::vector<DRStage> stages, stagesLives;
  std::vector<int> botStages;
  std::vector<DRBotConfig> botLvLow, botLvHight;
};
BOOST_DESCRIBE_STRUCT(DRConfig, (), (stages, stagesLives, botStages, botLvLow, botLvHight))

void CheckLimits(const DRConfig& config);

}  // namespace boltara::DuckRace
