/*
 * Declares the two ways to sell the removal of advertisements: a home button that opens a popup,
 * and a shop card with its own buy button.
 */
#pragma once

#include "features/shop/ui/popup_iap_pack.h"
#include "ui/theme/element.h"

namespace boltara {

class PopupRemoveAds final : public PopupIapPack {
 public:
  static void Build(PopupRemoveAds& popup);

  std::string ProductId() const override { return "remove_ads"; }
};

// Hidden for good once advertisements are removed.
class ButtonOpenRemoveAds final : public VButton {
 protected:
  void OnStart() override;
  void OnClick() override;
};

Element RemoveAdsHomeButton();
Element RemoveAdsCard();

}  // namespace boltara
