/*
 * One component serves two contracts: a general one, whose callers name the event, and the weekly
 * quest's, whose callers do not. The quest's methods add the fixed name and forward to the general
 * ones, so both ways end in the same records.
 */
#pragma once

#include "contracts/tracking.h"
#include "engine/scene/component.h"

namespace boltara {

// Sends the "live_ops" records of every timed feature.
class TrackEventLiveOps : public Component,
                          public ILiveOpsEventTracking,
                          public IWeeklyQuestTracking {
 public:
  // Goes into the records as the event's name, so a change would split the quest's data between
  // two names.
  static constexpr const char* WEEKLY_QUEST_EVENT_NAME = "weekly_quest";

  void TrackEventOpenPopup(const std::string& eventName) override;
  void TrackEventClaimReward(const std::string& eventName, const std::string& mileStone) override;
  void TrackEventEligibleForReward(const std::string& eventName,
                                   const std::string& mileStone) override;
  void TrackEventEligibleJoinEvent(const std::string& eventName) override;
  void TrackEventEligibleForBonusBank(const std::string& eventName, const std::string& mileStone,
                                      const std::string& points) override;
  void TrackEventEnd(const std::string& eventName, int remains) override;
  void TrackMagicCauldronSelectPool(int userSegmentId, int poolId) override;

  void TrackEventOpenPopup() override { TrackEventOpenPopup(WEEKLY_QUEST_EVENT_NAME); }
  void TrackEventClaimReward(const std::string& mileStone) override {
    // Two arguments select the general overload, so this does not call itself.
    TrackEventClaimReward(WEEKLY_QUEST_EVENT_NAME, mileStone);
  }
};

}  // namespace boltara
