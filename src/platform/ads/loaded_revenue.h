#pragma once

#include <functional>

#include "platform/ads/ad_network.h"

namespace boltara {

// Tells the listener what each interstitial or rewarded advertisement is worth as it is loaded.
inline void SubscribeToLoadedRevenue(const Object& owner,
                                     const std::function<void(double)>& listener) {
  for (IFullscreenAds* format : {&AdNetwork().Interstitial(), &AdNetwork().Rewarded()}) {
    format->onLoaded.Subscribe(
        owner, [listener](const std::string&, const AdInfo& ad) { listener(ad.Revenue); });
  }
}

}  // namespace boltara
