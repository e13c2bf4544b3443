/*
 * Turns each revenue callback of the three formats into analytics events and one attribution
 * record. The constructor subscribes the same function to every format, with the format's name
 * bound in front, so an instance must exist before the first paid impression for that one to be
 * reported.
 */
#include "ostra/tracking/ad_revenue_tracking.h"

#include <algorithm>

#include <fmt/core.h>

#include "ostra/bridges/bidding_ids.h"
#include "ostra/core/global_service.h"
#include "ostra/service/ad_static.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/platform.h"

namespace boltara::ostra {
namespace {

// These count as an "ad_impression" only for the placements that are bought by bidding.
constexpr std::string_view NetworkAdmob[] = {"Google AdMob", "Google AdMob Native", "AdMob Native",
                                             "AdMob", "Google Ad Manager"};

// Networks outside the list always count. A listed one counts only if the bidding service knows
// its placement, so without that service it doesn't count. Names must match exactly, including
// case.
bool CountsAsImpression(const AdInfo& ad) {
  if (std::ranges::count(NetworkAdmob, ad.NetworkName) == 0) return true;
  auto* bidding = IGlobalService<IAdmobBiddingIdsProvider>::Global();
  return bidding && bidding->ContainsId(ad.NetworkPlacement);
}

// The analytics events take their placement from AdStatic, the last full-screen request, while
// attribution gets the one that came with the ad.
void TrackPaidImpression(const std::string& format, const std::string& /*unit*/, const AdInfo& ad) {
  const std::vector<AnalyticsParameter> parameters{{"ad_platform", "APPLOVIN"},
                                                   {"currency", "usd"},
                                                   {"value", ad.Revenue},
                                                   {"ad_unit_name", ad.AdUnitIdentifier},
                                                   {"ad_network", ad.NetworkName},
                                                   {"ad_format", format},
                                                   {"placement", AdStatic::GetAdsPosition()},
                                                   {"ad_unit_network_id", ad.NetworkPlacement}};
  Platform& platform = Platform::Get();
  platform.analytics->LogEvent("paid_ad_impression", parameters);
  // A second event beside "paid_ad_impression" with the same parameters, so the two must not be
  // added up as separate revenue.
  if (CountsAsImpression(ad)) platform.analytics->LogEvent("ad_impression", parameters);
  platform.attribution->TrackAdRevenue({.source = "applovin_max_sdk",
                                        .revenue = ad.Revenue,
                                        .currency = "USD",
                                        .network = ad.NetworkName,
                                        .unit = ad.AdUnitIdentifier,
                                        .placement = ad.Placement});
  AdDebugger::Log(fmt::format("Track Event Revenue Paid: {} USD", ad.Revenue));
}

}  // namespace

AdRevenueTracking::AdRevenueTracking() {
  const auto track = [this](AdFormatCallbacks& ads, std::string format) {
    // Binding the format leaves the unit id and the AdInfo as the arguments that the callback
    // supplies.
    ads.onRevenuePaid.Subscribe(*this, std::bind_front(&TrackPaidImpression, std::move(format)));
  };
  track(AdNetwork().Interstitial(), "Interstitial");
  track(AdNetwork().Rewarded(), "Rewarded_Video");
  track(AdNetwork().Banner(), "Banner");
}

}  // namespace boltara::ostra
