/*
 * Describes a switch of sound on or off, with the place and level where it happened; SoundHandle
 * fills the record and the caller sends it.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

struct Event_SOUND_TRACK : Event_Tracking_Base<Event_SOUND_TRACK> {
  enum class EVENT_NAME { sound_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, sound_track)
  enum class ACTION_NAME { NONE, _on, _off };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _on, _off)

  static Event_SOUND_TRACK SoundHandle(std::string placement, bool isOn, std::string level) {
    // Two of the arguments are strings, so swapping placement and level in a call would still
    // compile.
    return {.action_name = isOn ? ACTION_NAME::_on : ACTION_NAME::_off,
            .level = std::move(level),
            .placement = std::move(placement)};
  }

  EVENT_NAME eventName{};
  ACTION_NAME action_name{};
  EventText level, placement;
};
BOOST_DESCRIBE_STRUCT(Event_SOUND_TRACK, (), (eventName, action_name, level, placement))

}  // namespace boltara
