#pragma once

#include <vector>

#include "contracts/pinata_party.h"
#include "features/live_events/event_remote_holder.h"
#include "framework/config/game_config.h"

namespace boltara::PinataParty {

namespace PinataPartyConst {
// The name under which the event reports to analytics, and the placement of its rewards.
inline constexpr const char* PinataEventName = "pinata_party";
}  // namespace PinataPartyConst

// Monday to Thursday of every week, from level 21.
struct PinataPartyRemoteConfig : EventRemoteConfig {
  PinataPartyRemoteConfig() : EventRemoteConfig{false, 21, {{0, 3}, {7, 10}, {14, 17}, {21, 24}}} {}
};
BOOST_DESCRIBE_STRUCT(PinataPartyRemoteConfig, (EventRemoteConfig), ())

class ScriptablePinataParty final : public ScriptableEvent<PinataPartyRemoteConfig> {
 public:
  static constexpr const char* FILE_NAME = "scriptable_pinataparty";
  static constexpr const char* REMOTE_KEY = "pinata_party_config";
};

class IPinataPartyConfig {
 public:
  virtual ~IPinataPartyConfig() = default;
  virtual const std::vector<PinataMileStone>& GetMileStonesFirst() const = 0;
  virtual const std::vector<PinataMileStone>& GetMileStonesLowIAP() const = 0;
  virtual const std::vector<PinataMileStone>& GetMileStonesMediumIAP() const = 0;
  virtual const std::vector<PinataMileStone>& GetMileStonesHightIAP() const = 0;
};

// The four chains of pinatas: a beginner's, until a run has once been completed, and then one for
// each spending segment. They are as long as the popup's bar has pinatas.
struct PinataPartyConfig final : GameConfig, IPinataPartyConfig {
  static constexpr const char* CONFIG_NAME = "PinataPartyConfig";

  const std::vector<PinataMileStone>& GetMileStonesFirst() const override { return milestones; }
  const std::vector<PinataMileStone>& GetMileStonesLowIAP() const override {
    return milestonesLowIAP;
  }
  const std::vector<PinataMileStone>& GetMileStonesMediumIAP() const override {
    return milestonesMediumIAP;
  }
  const std::vector<PinataMileStone>& GetMileStonesHightIAP() const override {
    return milestonesHightIAP;
  }

  std::vector<PinataMileStone> milestones, milestonesLowIAP, milestonesMediumIAP,
      milestonesHightIAP;
};
BOOST_DESCRIBE_STRUCT(PinataPartyConfig, (),
                      (milestones, milestonesLowIAP, milestonesMediumIAP, milestonesHightIAP))

}  // namespace boltara::PinataParty
