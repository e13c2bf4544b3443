/*
 * Defines the record behind each "ad_track" event: its maker gives the step and format, fills the
 * texts it knows, and calls Track. Parameters turns the rest into the event's contents.
 */
#pragma once

#include "ostra/bridges/tracking.h"
#include "ostra/core/ad_format.h"

namespace boltara::ostra {

enum class EAdPlatform { Applovin, Admob };
BOOST_DESCRIBE_ENUM(EAdPlatform, Applovin, Admob)

// One step of an advertisement's life. Empty texts are left out of the event.
class TrackingScript_AdTrack final : public TrackingScriptBase {
 public:
  static constexpr const char* EVENT_NAME = "ad_track";

  // The member names themselves are sent as "action_name", so renaming one changes the data.
  // Boost.Describe knows only the members repeated below, so a new step must be added to both
  // lists.
  enum class ACTION_NAME {
    opportunity,
    sdk_success,
    load_success,
    show_fail,
    show_success,
    show_end,
    click,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, opportunity, sdk_success, load_success, show_fail,
                             show_success, show_end, click)

  TrackingScript_AdTrack(ACTION_NAME action, EAdFormat format)
      : action_name(action), ad_format(format) {}

  std::string EventName() const override { return EVENT_NAME; }
  std::vector<AnalyticsParameter> Parameters() const override;

  ACTION_NAME action_name;
  EAdFormat ad_format;
  EAdPlatform ad_platform{};
  std::string ad_unit_id;
  std::string ad_network;
  std::string placement;
  std::string opportunity_id;
  std::string network_error_info;
  std::string mediation_error_info;
};

}  // namespace boltara::ostra
