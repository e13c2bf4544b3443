/*
 * Three separate components each listen to one source and rewrite one user property from it. The
 * property is replaced by the current state as a whole, not by the change that was announced.
 */
#include "features/tracking/property_tracking.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "ostra/events/ad_events.h"

namespace boltara {

void AdjustGoogleIapCampaignPropertyTracking::Init(IAdjustService& attribution,
                                                   IFirebaseService& analytics) {
  _attribution = attribution;
  _analytics = analytics;
}

void AdjustGoogleIapCampaignPropertyTracking::OnCreate() {
  // Init must have run by now, since the service is used at once.
  _attribution->RegisterOnGetCampaign(
      *this, [this](const std::string& campaign) { OnCampaign(campaign); });
}

void AdjustGoogleIapCampaignPropertyTracking::OnCampaign(const std::string& campaign) {
  // A blank name leaves the property as it was and does not set it to "no".
  if (Trim(campaign).empty()) return;
  const std::string name = ToLower(campaign);
  // Both parts must occur, in any place and letter case: "GG_US_IAP" gives "yes", "GG_US" gives
  // "no".
  const bool isGoogleIap = name.contains("gg") && name.contains("iap");
  _analytics->SetUserProperties("adjust_campaign_google_iap", isGoogleIap ? "yes" : "no");
}

void TotalAdsRevenueTracking::OnStart() {
  ostra::EventBus<ostra::AdPaidEvent>::Subscribe(*this, [this](const ostra::AdPaidEvent& paid) {
    _total.SetValue(_total.Value() + static_cast<float>(paid.Revenue));
    // Three decimals are sent, but the stored total is not rounded: 1.25 + 0.0304 is reported as
    // "1.280".
    _analytics->SetUserProperties("monet_ads_value", fmt::format("{:.3f}", _total.Value()));
  });
}

void TotalBooterTracking::Init(IBoosterPersistentData& boosters, IFirebaseService& analytics) {
  _boosters = boosters;
  _analytics = analytics;
}

void TotalBooterTracking::OnStart() {
  _boosters->OnBoosterAmountChanged().Subscribe(*this, [this](eBoosterType, int) {
    _analytics->SetUserProperties("booster_current", std::to_string(_boosters->TotalBooster()));
  });
}

}  // namespace boltara
