/*
 * Shows the retry interstitial, asking CanShow() before the ads service is reached.
 */
#include "contracts/monetisation.h"

#include "contracts/ads.h"

namespace boltara {

void IShowInterstitialOnRetry::CheckShow(const std::string& position) {
  if (CanShow()) IAdsService::Service().ShowInterstitial(position);
}

}  // namespace boltara
