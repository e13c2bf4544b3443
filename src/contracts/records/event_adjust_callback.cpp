/*
 * Packs the four attribution texts into a temporary record and sends it at once, so the caller has
 * nothing to hold or complete.
 */
#include "contracts/records/event_adjust_callback.h"

namespace boltara {

void Event_ADJUST_CALLBACK::TrackEventAdjustCallback(std::string campaign, std::string deviceId,
                                                     std::string network, std::string adGroup) {
  // The designators must keep the members' declaration order, or this will not compile.
  Event_ADJUST_CALLBACK{.traffic_source_name = std::move(campaign),
                        .adid = std::move(deviceId),
                        .trafic_source_medium = std::move(network),
                        .ad_group = std::move(adGroup)}
      .Track();
}

}  // namespace boltara
