#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ostra/bridges/tracking.h"
#include "ostra/core/ad_format.h"

// The older form of "ad_track", without opportunities. No provider starts it, since the two forms
// would mix under one name.
namespace boltara::ostra {

// Empty texts are left out of the event.
class EventTracking_AdsTrack final : public TrackingScriptBase {
 public:
  enum class ACTION_NAME { request, load, load_fail, show, show_fail, click };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, request, load, load_fail, show, show_fail, click)
  enum class AD_FORMAT { inter, reward_ads, banner, open_ads };
  BOOST_DESCRIBE_NESTED_ENUM(AD_FORMAT, inter, reward_ads, banner, open_ads)

  std::string EventName() const override { return "ad_track"; }
  std::vector<AnalyticsParameter> Parameters() const override;

  ACTION_NAME action_name{};
  AD_FORMAT ad_format{};
  std::string ad_source, ad_unit_name, placement;
  std::string mediation_error_info, network_error_info;
};

struct AdTrackConverter {
  // Throws std::out_of_range for None.
  static EventTracking_AdsTrack::AD_FORMAT ToAdFormat(EAdFormat format);
};

// Sends a record for what happens to any unit, from its making on.
class AdTrackTracking : public Object {
 public:
  AdTrackTracking();
};

}  // namespace boltara::ostra
