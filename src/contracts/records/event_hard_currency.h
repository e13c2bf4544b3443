/*
 * Describes gains and spends of a currency as a direction plus a bare amount. Create fills the
 * record but does not send it; the two setters return the same record, so placements can be
 * chained on before Track.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

struct Event_HARD_CURRENCY : Event_Tracking_Base<Event_HARD_CURRENCY> {
  enum class EVENT_NAME { hard_currency };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, hard_currency)
  enum class ACTION_TYPE { NONE, _action };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
  enum class ACTION_NAME { NONE, _in, _out };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _in, _out)

  // A spend is negative.
  static Event_HARD_CURRENCY Create(std::string currency, int value) {
    // A value of -50 becomes _out with "50", and 0 also becomes _out. Without the 64-bit widening,
    // abs of -2147483648 would overflow int.
    return {.action_type = ACTION_TYPE::_action,
            .action_name = value > 0 ? ACTION_NAME::_in : ACTION_NAME::_out,
            .currency = std::move(currency),
            .value = std::to_string(std::abs(std::int64_t{value}))};
  }
  Event_HARD_CURRENCY& SetPlacement(std::string text) { return Set(placement, std::move(text)); }
  Event_HARD_CURRENCY& SetGroupPlacement(std::string text) {
    return Set(group_placement, std::move(text));
  }

  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  EventText currency, value, placement, group_placement;
};
BOOST_DESCRIBE_STRUCT(Event_HARD_CURRENCY, (),
                      (eventName, action_type, action_name, currency, value, placement,
                       group_placement))

}  // namespace boltara
