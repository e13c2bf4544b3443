#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

// The player was given a set of monetisation parameters, or moved to another.
struct Event_AUDIENCE_TRACK : Event_Tracking_Base<Event_AUDIENCE_TRACK> {
  enum class EVENT_NAME { audience_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, audience_track)

  static Event_AUDIENCE_TRACK CreateStartEvent(std::string audienceName);
  static Event_AUDIENCE_TRACK CreateSwitchEvent(std::string audienceName);

  EVENT_NAME eventName{};
  EventText audience_name, campaign_name, action_name;
};
BOOST_DESCRIBE_STRUCT(Event_AUDIENCE_TRACK, (),
                      (eventName, audience_name, campaign_name, action_name))

}  // namespace boltara
