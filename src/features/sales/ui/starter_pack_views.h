/*
 * Declares the two places that sell the starter pack, both following the current tier. The layout
 * binds their public view lists, and these classes then fill and switch the views.
 */
#pragma once

#include "features/sales/ui/reward_views.h"
#include "features/shop/ui/popup_iap_pack.h"
#include "ui/theme/element.h"

namespace boltara {

class IBundleScroll;

namespace StarterPackConst {
inline constexpr const char* Id = "starter_pack";
}

class StarterPack_Popup_Main final : public PopupIapPack {
 public:
  static void Build(StarterPack_Popup_Main& popup);

  // The same for each tier; the product to buy comes from the tier itself.
  std::string ProductId() const override { return StarterPackConst::Id; }

  RewardViews _RewardRds;
  // Just one of the two groups is active after StartEnter.
  std::vector<Ref<Node>> _DecorPremiums, _DecorNormals;

 protected:
  void StartEnter() override;
  void OnPurchased() override;
};

// The starter pack as a card of the carousel.
class StarterPackBundle final : public Component {
 public:
  void Init(IapPackBase& pack, IBundleScroll& carousel);

  RewardViews _RewardRds;

 protected:
  void OnEnable() override;

 private:
  Ref<IapPackBase> _pack;
};

Element StarterPackHomeButton();
Element StarterPackCard(IBundleScroll& carousel);

}  // namespace boltara
