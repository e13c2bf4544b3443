/*
 * Flattens a record into analytics parameters, in a fixed order and without empty texts.
 */
#include "ostra/tracking/tracking_script_ad_track.h"

#include "engine/core/enum_name.h"
#include "platform/ads/ad_network.h"

namespace boltara::ostra {

std::vector<AnalyticsParameter> TrackingScript_AdTrack::Parameters() const {
  std::vector<AnalyticsParameter> parameters;
  const auto add = [&](const char* name, const std::string& value) {
    if (!value.empty()) parameters.push_back({name, value});
  };
  add("action_name", EnumName(action_name));
  add("ad_format", EnumName(ad_format));
  // EAdPlatform{} is Applovin, the first member, so the parameter appears only for Admob.
  if (ad_platform != EAdPlatform{}) add("ad_platform", EnumName(ad_platform));
  add("ad_unit_id", ad_unit_id);
  add("ad_network", ad_network);
  add("placement", placement);
  add("opportunity_id", opportunity_id);
  add("network_error_info", network_error_info);
  add("mediation_error_info", mediation_error_info);
  // Read when the parameters are built, not when the record is made, and present in every event.
  add("status_internet", AdNetwork().IsReachable() ? "1" : "0");
  return parameters;
}

}  // namespace boltara::ostra
