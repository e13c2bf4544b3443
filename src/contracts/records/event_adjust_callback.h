/*
 * Describes the event that reports an install's attribution, filled and sent by one static call.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

// Where the install came from.
struct Event_ADJUST_CALLBACK : Event_Tracking_Base<Event_ADJUST_CALLBACK> {
  enum class EVENT_NAME { adjust_callback_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, adjust_callback_track)

  static void TrackEventAdjustCallback(std::string campaign, std::string deviceId,
                                       std::string network, std::string adGroup);

  // The single enumerator has value 0, so {} already names the event.
  EVENT_NAME eventName{};
  // An empty string still counts as set; only nullopt is unset.
  EventText traffic_source_name, adid, trafic_source_medium, ad_group;
};
BOOST_DESCRIBE_STRUCT(Event_ADJUST_CALLBACK, (),
                      (eventName, traffic_source_name, adid, trafic_source_medium, ad_group))

}  // namespace boltara
