/*
 * A click requests the advertisement for adsPlacement and passes a callback, tied to this button's
 * life, that calls _onEarnRewarded.
 */
#include "ui/buttons/button_rewarded_ads.h"

#include "contracts/ads.h"

namespace boltara {

void ButtonRewardedAds::OnClick() {
  IAdsService::Service().ShowRewarded(adsPlacement,
                                      WhileAlive(*this, [this] { Call(_onEarnRewarded); }));
}

}  // namespace boltara
