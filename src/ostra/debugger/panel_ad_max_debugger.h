#pragma once

#include "platform/overlay/overlay.h"

namespace boltara::ostra {

class AdUnit;

// A live row for every unit that the provider has when the panel opens.
class PanelAdMaxDebugger final : public Component {
 public:
  // Each call opens a new one.
  static void Show();

  Ref<Node> interstitialContainer;
  Ref<Node> rewardedContainer;
  Ref<overlay::TapButton> btnShowInterstitial;
  Ref<overlay::TapButton> btnShowRewarded;

 protected:
  void OnStart() override;
};

// One unit's state and price. A tap loads the unit, or shows what it holds.
class AdUnitVisualizer final : public Component, public IClickHandler {
 public:
  void SetAdUnit(AdUnit& unit);
  void OnPointerClick(const PointerEvent& pointer) override;

  Ref<Text> txtId;
  Ref<Text> txtState;
  Ref<Text> txtRevenue;

 protected:
  void OnUpdate() override;

 private:
  Ref<AdUnit> _adUnit;
};

}  // namespace boltara::ostra
