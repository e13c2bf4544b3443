#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

// The outcome of asking for the player's segments.
struct Event_Cdp_Track : Event_Tracking_Base<Event_Cdp_Track> {
  enum class EVENT_NAME { cdp_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, cdp_track)

  EVENT_NAME eventName{};
  EventText status, error, audience_ids, segment_id, type, user_id;
};
BOOST_DESCRIBE_STRUCT(Event_Cdp_Track, (),
                      (eventName, status, error, audience_ids, segment_id, type, user_id))

}  // namespace boltara
