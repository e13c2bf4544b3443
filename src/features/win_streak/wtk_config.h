#pragma once

#include <vector>

#include "contracts/win_streak.h"
#include "features/live_events/event_remote_holder.h"
#include "framework/config/game_config.h"

namespace boltara::WinStreak {

namespace WTKConst {
// The name under which the event reports to analytics, and the placement of its rewards.
inline constexpr const char* WTKEventName = "wins_streak";
inline constexpr const char* WTKPlacement = "win_streak";
}  // namespace WTKConst

// Every week from Friday to Monday, from level 21.
struct WTKRemoteConfig : EventRemoteConfig {
  WTKRemoteConfig() : EventRemoteConfig{false, 21, {{4, 6}, {11, 13}, {18, 20}, {25, 27}}} {}
};
BOOST_DESCRIBE_STRUCT(WTKRemoteConfig, (EventRemoteConfig), ())

class ScriptableWTK final : public ScriptableEvent<WTKRemoteConfig> {
 public:
  static constexpr const char* FILE_NAME = "scriptable_wtk";
  static constexpr const char* REMOTE_KEY = "win_streak_config";
};

class IWTKConfig {
 public:
  virtual ~IWTKConfig() = default;
  virtual const std::vector<WTKMileStone>& GetMileStonesHard() const = 0;
  virtual const std::vector<WTKMileStone>& GetMileStonesEasy() const = 0;
};

// The two ladders. Which one a run climbs depends on how far the last run went.
struct WTKConfig final : GameConfig, IWTKConfig {
  static constexpr const char* CONFIG_NAME = "WTKConfig";

  const std::vector<WTKMileStone>& GetMileStonesHard() const override { return milestonesHard; }
  const std::vector<WTKMileStone>& GetMileStonesEasy() const override { return milestonesEasy; }

  std::vector<WTKMileStone> milestonesEasy, milestonesHard;

 protected:
  // Claims name rungs by number and the bar divides by the step between scores, so each set
  // numbers its rungs 1, 2, 3... and raises the score at each.
  void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(WTKConfig, (), (milestonesEasy, milestonesHard))

}  // namespace boltara::WinStreak
