/*
 * Turns each call about a timed feature into one record and sends it at once, keeping nothing
 * between calls. Most methods pass their arguments to a factory of the record; the choice of a
 * pool fills the fields directly.
 */
#include "features/tracking/track_event_live_ops.h"

#include "contracts/records/event_live_ops.h"

namespace boltara {

void TrackEventLiveOps::TrackEventOpenPopup(const std::string& eventName) {
  Event_LIVE_OPS::CreateImpressionEvent(eventName).Track();
}

// The milestone is passed on as the caller's text, without a check.
void TrackEventLiveOps::TrackEventClaimReward(const std::string& eventName,
                                              const std::string& mileStone) {
  Event_LIVE_OPS::CreateClaimRewardEvent(eventName, mileStone).Track();
}

// Takes the same name and milestone as the claim, so the two records can be compared for one
// reward.
void TrackEventLiveOps::TrackEventEligibleForReward(const std::string& eventName,
                                                    const std::string& mileStone) {
  Event_LIVE_OPS::CreateEligibleForRewardEvent(eventName, mileStone).Track();
}

void TrackEventLiveOps::TrackEventEligibleJoinEvent(const std::string& eventName) {
  Event_LIVE_OPS::CreateEligibleJoinEvent(eventName).Track();
}

// The points are text here, so the caller decides how they are written.
void TrackEventLiveOps::TrackEventEligibleForBonusBank(const std::string& eventName,
                                                       const std::string& mileStone,
                                                       const std::string& points) {
  Event_LIVE_OPS::CreateEligibleForBonusBankEvent(eventName, mileStone, points).Track();
}

void TrackEventLiveOps::TrackEventEnd(const std::string& eventName, int remains) {
  Event_LIVE_OPS::CreateEventEndEvent(eventName, remains).Track();
}

// The analysts read the segment from pool_id and the pool from config_id.
void TrackEventLiveOps::TrackMagicCauldronSelectPool(int userSegmentId, int poolId) {
  // Fields that are not named keep their defaults, and the named ones must stand in the order of
  // their declaration. For segment 3 and pool 7, pool_id is 3 and config_id is 7.
  Event_LIVE_OPS{.event_name = "magic_cauldron",
                 .action_name = Event_LIVE_OPS::ACTION_NAME::_open_pool,
                 .action_type = Event_LIVE_OPS::ACTION_TYPE::_action,
                 .pool_id = userSegmentId,
                 .config_id = poolId}
      .Track();
}

}  // namespace boltara
