/*
 * Describes what happens to a player around a live event. A factory fixes the action and its type,
 * the caller may fill the public fields that remain, and Track sends the result. There are no
 * setters here, so those fields are assigned directly.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

struct Event_LIVE_OPS : Event_Tracking_Base<Event_LIVE_OPS> {
  enum class EVENT_NAME { live_ops };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, live_ops)
  enum class ACTION_NAME {
    // Has to stay first, since action_name{} takes the enumerator with value 0.
    NONE,
    _impression,
    _claim_reward,
    _qualified_claim,
    _qualified_join,
    _event_end,
    _open_pool
  };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _impression, _claim_reward, _qualified_claim,
                             _qualified_join, _event_end, _open_pool)
  enum class ACTION_TYPE { NONE, _start, _action, _end };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _start, _action, _end)

  using Self = Event_LIVE_OPS;

  static Self CreateImpressionEvent(std::string name);
  static Self CreateClaimRewardEvent(std::string name, std::string milestone);
  static Self CreateEligibleForRewardEvent(std::string name, std::string milestone);
  static Self CreateEligibleJoinEvent(std::string name);
  static Self CreateEligibleForBonusBankEvent(std::string name, std::string milestone,
                                              std::string points);
  static Self CreateEventEndEvent(std::string name, int remains);

  EVENT_NAME eventName{};
  EventText event_name, view_from;
  // Name comes before type, the reverse of Event_LEVEL_TRACK, and designated initialisers must
  // follow that order.
  ACTION_NAME action_name{};
  ACTION_TYPE action_type{};
  EventText milestone, event_points, placement;
  // These have no unset state; 0 is both the default and a real value.
  int remains = 0, pool_id = 0, config_id = 0;
};
BOOST_DESCRIBE_STRUCT(Event_LIVE_OPS, (),
                      (eventName, event_name, view_from, action_name, action_type, milestone,
                       event_points, placement, remains, pool_id, config_id))

}  // namespace boltara
