/*
 * Builds the row with the coin button first, then lets the positioner move one of the two to the
 * end when it starts. If the coin button belongs on the right, coin, ad becomes ad, coin;
 * otherwise the order stays.
 */
#include "ui/buttons/coin_or_ad.h"

#include "contracts/monetisation.h"
#include "engine/scene/node.h"
#include "ui/theme/containers.h"

namespace boltara {

void ContainerButtonCoinAdsPositioner::OnStart() {
  (ICoinButtonRightSide::Service().IsRightSide() ? btnCoin : btnAds)->SetAsLastSibling();
}

Element CoinOrAd(Element forCoins, Element forAdvertisement) {
  return Widget<ContainerButtonCoinAdsPositioner>("Choices", [=](auto& order) {
    return Row({.gap = 32}, Element(forCoins).Bind(order.btnCoin),
               Element(forAdvertisement).Bind(order.btnAds));
  });
}

}  // namespace boltara
