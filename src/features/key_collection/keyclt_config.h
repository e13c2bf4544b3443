#pragma once

#include <vector>

#include "contracts/key_collection.h"
#include "features/live_events/event_remote_holder.h"
#include "framework/config/game_config.h"

namespace boltara::KeyCollection {

namespace KeyCLTConsts {
// The name under which the event reports to analytics, and the placement of its rewards.
inline constexpr const char* KeyCLTEventName = "key_collection";
inline constexpr const char* KeyCLTRewardTitle = "Key Collection Reward";
}  // namespace KeyCLTConsts

// Every week, from Monday to Sunday, from level 16.
struct KeyCLTRemoteConfig : EventRemoteConfig {
  KeyCLTRemoteConfig() : EventRemoteConfig{false, 16, {{0, 6}, {7, 13}, {14, 20}, {21, 27}}} {}
};
BOOST_DESCRIBE_STRUCT(KeyCLTRemoteConfig, (EventRemoteConfig), ())

class ScriptableKeyCLT final : public ScriptableEvent<KeyCLTRemoteConfig> {
 public:
  static constexpr const char* FILE_NAME = "scriptable_keyclt";
  // The remote key that feeds it.
  static constexpr const char* REMOTE_KEY = "key_collection_config";
};

class IKeyCLTConfig {
 public:
  virtual ~IKeyCLTConfig() = default;
  virtual const std::vector<KeyCLTMileStone>& GetMileStones() const = 0;
  virtual const std::vector<KeyCLTMileStone>& GetMileStonesScriptLive() const = 0;
};

// The two tracks: the second for players whose lives limit their play.
struct KeyCLTConfig final : GameConfig, IKeyCLTConfig {
  static constexpr const char* CONFIG_NAME = "KeyCLTConfig";

  const std::vector<KeyCLTMileStone>& GetMileStones() const override { return milestones; }
  const std::vector<KeyCLTMileStone>& GetMileStonesScriptLive() const override {
    return milestonesScriptLives;
  }

  std::vector<KeyCLTMileStone> milestones, milestonesScriptLives;
};
BOOST_DESCRIBE_STRUCT(KeyCLTConfig, (), (milestones, milestonesScriptLives))

}  // namespace boltara::KeyCollection
