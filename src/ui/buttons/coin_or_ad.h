#pragma once

#include "engine/scene/component.h"
#include "ui/theme/element.h"

namespace boltara {

// Puts the two buttons of an offer, siblings in a row, in the order that the player's monetisation
// parameters ask for.
class ContainerButtonCoinAdsPositioner : public Component {
 public:
  Ref<Node> btnCoin;
  Ref<Node> btnAds;

 private:
  void OnStart() override;
};

// Such a row, for whatever can be had for coins or for an advertisement.
Element CoinOrAd(Element forCoins, Element forAdvertisement);

}  // namespace boltara
