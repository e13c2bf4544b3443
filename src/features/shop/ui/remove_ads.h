#pragma once

#include "features/shop/ui/popup_iap_pack.h"
#include "ui/theme/element.h"

namespace boltara {

class PopupRemoveAds final : public PopupIapPack {
 public:
  static void Build(PopupRemoveAds& popup);

  std::string ProductId() const override { return "remove_ads"; }
};

// Hides its node for good once advertisements are removed.
class HideWhenAdsRemoved final : public Component {
 protected:
  void OnStart() override;
};

class ButtonOpenRemoveAds final : public VButton {
 protected:
  void OnStart() override;
  void OnClick() override;
};

Element RemoveAdsHomeButton();
Element RemoveAdsCard();

}  // namespace boltara
