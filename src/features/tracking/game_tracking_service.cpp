/*
 * Turns notifications from the game and the adverts into user properties and events. Init hooks up
 * to levels, coins and purchases, and OnStart to advert revenue and impressions. Impressions and
 * purchases raise stored counters first, and then the new totals are reported. The Track methods
 * stand apart from this: they build a booster or audience record for the caller and send it at
 * once, except that a campaign's name becomes a user property.
 */
#include "features/tracking/game_tracking_service.h"

#include "contracts/booster_types.h"
#include "contracts/records/event_audience_track.h"
#include "contracts/records/event_booster_track.h"
#include "engine/core/saturate.h"
#include "ostra/events/ad_events.h"
#include "platform/ads/loaded_revenue.h"

namespace boltara {

void GameTrackingService::Init(IFirebaseService& analytics, ILevelPersistentDataService& levels,
                               ICoinService& coins, IIapService& purchases) {
  // Stored before the registrations, since their callbacks use it unchecked.
  _analytics = analytics;
  levels.RegisterOnLevelChanged(*this, [this](int level) { Report("unlock_level", level); });
  // The first argument is ignored; the property holds the total and not the change.
  coins.RegisterOnCoinChange(*this,
                             [this](int, int total) { Report("hard_currency_current", total); });
  purchases.RegisterOnIapSuccess(*this, [this](const IIapConfig& product) { OnPurchase(product); });
}

void GameTrackingService::OnStart() {
  // Logs an event for each notice of revenue, and leaves the stored counters alone.
  SubscribeToLoadedRevenue(*this, [this](double revenue) {
    _analytics->LogEvent("ad_track", {{"action_name", "load_success"}, {"value", revenue}});
  });
  using ostra::AdImpressionEvent;
  ostra::EventBus<AdImpressionEvent>::Subscribe(*this, [this](const AdImpressionEvent& impression) {
    // Impressions of other formats are not counted.
    if (impression.Format == ostra::EAdFormat::Interstitial) {
      Count(_interstitialImpressions, "monet_inter_impression");
    } else if (impression.Format == ostra::EAdFormat::RewardedVideo) {
      Count(_rewardedImpressions, "monet_reward_impression");
    }
  });
}

void GameTrackingService::OnPurchase(const IIapConfig& product) {
  // The sum is raised before it is read again below, so the reported value includes this purchase.
  _iapValue.SetValue(_iapValue.Value() + static_cast<float>(product.GetPriceInDollar()));
  Count(_iapCount, "monet_iap");
  _analytics->SetUserProperties("monet_iap_value", WholeNumberText(_iapValue.Value()));
}

// Raises the counter by one and reports the result: a counter at 4 becomes 5, and the property is
// set to "5".
void GameTrackingService::Count(PrefsInt& counter, const std::string& property) {
  // The saturated sum keeps a counter at the top of its range from wrapping round to a negative
  // number.
  counter.SetValue(SaturatedSum(counter.Value(), 1));
  Report(property, counter.Value());
}

void GameTrackingService::Report(const std::string& property, int value) {
  _analytics->SetUserProperties(property, std::to_string(value));
}

void GameTrackingService::TrackBoosterUse(const std::string& boosterName,
                                          const std::string& placement) {
  Event_BOOSTER_TRACK::CreateUseEvent(boosterName, placement).Track();
}

// Forwards the type's name to the overload above, so both send the same kind of record.
void GameTrackingService::TrackBoosterUse(eBoosterType boosterType, const std::string& placement) {
  TrackBoosterUse(EnumName(boosterType), placement);
}

// The placement is there for the interface but is not sent: the record gets the booster's name and
// the value alone.
void GameTrackingService::TrackBoosterQuantityChange(eBoosterType boosterType, int value,
                                                     const std::string& /*placement*/) {
  Event_BOOSTER_TRACK::CreateQualityEvent(EnumName(boosterType), value).Track();
}

void GameTrackingService::TrackEventStart(EDiversityType type) {
  Event_AUDIENCE_TRACK::CreateStartEvent(EnumName(type)).Track();
}

void GameTrackingService::TrackEventSwitch(EDiversityType type) {
  Event_AUDIENCE_TRACK::CreateSwitchEvent(EnumName(type)).Track();
}

// The property holds the campaign's name, in spite of its own.
void GameTrackingService::TrackAdjustCampaign(const std::string& campaign) {
  _analytics->SetUserProperties("adjust_campaign_type", campaign);
}

}  // namespace boltara
