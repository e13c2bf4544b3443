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

// Shows its container only to players who are offered the add-box popup, or only to the others.
class Diversity_ShowIfShowPopupAddBox : public Component {
 public:
  Ref<Node> container;
  bool isShow = true;

 private:
  void OnStart() override;
};

}  // namespace boltara
