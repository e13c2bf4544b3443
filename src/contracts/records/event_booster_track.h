/*
 * Describes changes to the booster stock and the use of boosters. The factories return a filled
 * record without sending it, so a caller can chain SetPlacement and then Track. A stock change
 * carries an amount, while a use carries a placement instead.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

struct Event_BOOSTER_TRACK : Event_Tracking_Base<Event_BOOSTER_TRACK> {
  enum class EVENT_NAME { booster_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, booster_track)
  enum class ACTION_TYPE { NONE, _action };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
  enum class ACTION_NAME { NONE, _in, _out, use };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _in, _out, use)

  // A change of the stock; a loss is negative.
  static Event_BOOSTER_TRACK CreateQualityEvent(std::string boosterName, int change) {
    // The sign moves into the name and the value is the bare amount: -3 gives _out and "3". A
    // change of 0 counts as _out with "0". Widening first keeps abs defined for the lowest int.
    return {.action_type = ACTION_TYPE::_action,
            .action_name = change > 0 ? ACTION_NAME::_in : ACTION_NAME::_out,
            .booster_name = std::move(boosterName),
            .value = std::to_string(std::abs(std::int64_t{change}))};
  }
  static Event_BOOSTER_TRACK CreateUseEvent(std::string boosterName, std::string placement) {
    return {.action_type = ACTION_TYPE::_action,
            .action_name = ACTION_NAME::use,
            .booster_name = std::move(boosterName),
            .placement = std::move(placement)};
  }
  Event_BOOSTER_TRACK& SetPlacement(std::string text) { return Set(placement, std::move(text)); }

  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  EventText booster_name, placement, value;
};
BOOST_DESCRIBE_STRUCT(Event_BOOSTER_TRACK, (),
                      (eventName, action_type, action_name, booster_name, placement, value))

}  // namespace boltara
