/*
 * Describes a click on a button at some place in the interface. Create fills both fixed
 * enumerators and the two texts, and the caller sends the record with Track.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

struct Event_UI_TRACK : Event_Tracking_Base<Event_UI_TRACK> {
  enum class EVENT_NAME { ui_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, ui_track)
  enum class ACTION_TYPE { NONE, _action };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action)
  enum class ACTION_NAME { NONE, _click };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _click)

  static Event_UI_TRACK Create(std::string placement, std::string buttonName) {
    return {.action_type = ACTION_TYPE::_action,
            .action_name = ACTION_NAME::_click,
            .placement = std::move(placement),
            .button_name = std::move(buttonName)};
  }

  // Has one possible value, so {} is enough and Create leaves it out.
  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  EventText placement, button_name;
};
BOOST_DESCRIBE_STRUCT(Event_UI_TRACK, (),
                      (eventName, action_type, action_name, placement, button_name))

}  // namespace boltara
