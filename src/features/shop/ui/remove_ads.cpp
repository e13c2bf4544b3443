/*
 * Hides the home button once advertisements are removed, and until then opens the offer.
 */
#include "features/shop/ui/remove_ads.h"
#include "contracts/ads.h"
#include "engine/scene/node.h"
#include "ui/app.h"

namespace boltara {

void ButtonOpenRemoveAds::OnStart() {
  IRemoveAdsService* removeAds = IRemoveAdsService::TryGet();
  if (!removeAds) return;
  const auto follow = [this](bool isRemoved) {
    if (isRemoved) GetNode().SetActive(false);
  };
  removeAds->RegisterRemoveAds(*this, follow);
  // The subscription covers later changes; this call covers a removal made before the button
  // started.
  follow(removeAds->IsRemoveAds());
}

void ButtonOpenRemoveAds::OnClick() {
  // Set first, so it is in place when the popup creates its records.
  Event_IAP_TRACK::SetPlacement(Event_IAP_TRACK::PLACEMENT::_home);
  App::OpenPopup<PopupRemoveAds>();
}

}  // namespace boltara
