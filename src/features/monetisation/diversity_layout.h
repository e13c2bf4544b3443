#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Puts the two buttons of an offer, siblings in a row, in the order that the current set asks for.
class ContainerButtonCoinAdsPositioner : public Component {
 public:
  Ref<Node> btnCoin;
  Ref<Node> btnAds;

 private:
  void OnStart() override;
};

}  // namespace boltara
