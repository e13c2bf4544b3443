/*
 * Works out when the single offer to remove advertisements is due, and makes it. An ad event sets
 * one flag, CanShowPopup weighs it against the level and the state of the ads, and ShowPopup sets
 * the other flag, which rules out a second offer.
 */
#include "features/shop/first_time_remove_ads_offer.h"
#include "contracts/monetisation.h"
#include "features/shop/ui/remove_ads.h"
#include "ostra/events/ad_events.h"
#include "ostra/events/event_bus.h"

namespace boltara {
namespace {

// Level 9 is the last that qualifies.
constexpr int kFirstLevelWithoutOffer = 10;

}  // namespace

void FirstTimeShowPopupRemoveAdsHandle::Init(IAdsService& ads, IRemoveAdsService& removeAds,
                                             ILevelPersistentDataService& levels,
                                             IPopupContainer& popups) {
  _ads = ads;
  _removeAds = removeAds;
  _levels = levels;
  _popups = popups;
}

void FirstTimeShowPopupRemoveAdsHandle::OnStart() {
  ostra::EventBus<ostra::AdImpressionEvent>::Subscribe(*this, [this](const auto& impression) {
    if (impression.Format == ostra::EAdFormat::Interstitial && !_sawInterstitial.Value()) {
      _sawInterstitial.SetValue(true);
    }
  });
}

bool FirstTimeShowPopupRemoveAdsHandle::CanShowPopup() const {
  try {
    return !_wasOffered.Value() && _levels->GetCurrentLevel() < kFirstLevelWithoutOffer &&
           ICanShowPopupRemoveAdsAfterShowAdsFirstTime::Service().CanShow() &&
           _sawInterstitial.Value() && _ads->CanShowInterstitial() && !_removeAds->IsRemoveAds();
  } catch (const std::exception& error) {
    // A check that throws counts as a no, so the caller simply goes on without the offer.
    Log::Error("{}", error.what());
    return false;
  }
}

Task<> FirstTimeShowPopupRemoveAdsHandle::ShowPopup() {
  Event_IAP_TRACK::SetPlacement(Event_IAP_TRACK::PLACEMENT::_popup);
  // Set before the push, so the offer counts as made even if no popup opens.
  _wasOffered.SetValue(true);
  const Ref<PopupRemoveAds> popup = co_await _popups->Push<PopupRemoveAds>();
  // The task lasts until the popup closes, or ends at once if there is none.
  if (popup) co_await popup->WaitForClose();
}

}  // namespace boltara
