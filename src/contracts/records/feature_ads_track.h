/*
 * Describes an advertisement's request, load, show or click, with its format, platform and error
 * texts. It does not derive from Event_Tracking_Base, so it has no Track and no chaining Set; it
 * is a plain described aggregate.
 */
#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

// The game's own form of "ad_track". Nothing sends it: the advertisement SDK has its own.
struct Feature_Ads_Track {
  enum class Event_Name { ad_track };
  BOOST_DESCRIBE_NESTED_ENUM(Event_Name, ad_track)
  enum class ACTION_NAME { request, load, load_fail, show, show_fail, click };
  // Without a NONE, a default record already reads as a request for an inter ad, so an unfilled
  // enum cannot be told from a filled one.
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, request, load, load_fail, show, show_fail, click)
  enum class Ad_Format { inter, reward_ads, banner, open_ads };
  BOOST_DESCRIBE_NESTED_ENUM(Ad_Format, inter, reward_ads, banner, open_ads)
  enum class Ad_Platform { ironSource, admob, AppLovin };
  BOOST_DESCRIBE_NESTED_ENUM(Ad_Platform, ironSource, admob, AppLovin)

  Event_Name eventName{};
  ACTION_NAME action_name{};
  Ad_Format ad_format{};
  Ad_Platform ad_platform{};
  EventText ad_source, placement, status_internet, ad_unit_name, mediation_error_info,
      network_error_info;
};
BOOST_DESCRIBE_STRUCT(Feature_Ads_Track, (),
                      (eventName, action_name, ad_format, ad_platform, ad_source, placement,
                       status_internet, ad_unit_name, mediation_error_info, network_error_info))

}  // namespace boltara
