#pragma once

#include "contracts/coins.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"
#include "ui/theme/element.h"

namespace boltara {

class PopupShop final : public Popup {
 public:
  static void Build(PopupShop& popup);
};

// The same shelves as a page of the home screen.
Element ShopPageContent();

class ShopService final : public IShopService {
 public:
  void ShowPopupShop() override;
};

class ButtonOpenShop final : public VButton {
 public:
  // Turns the home screen to its shop page rather than opening the popup.
  bool switchTab = false;

 protected:
  void OnClick() override;
};

class RestorePurchaseButton final : public VButton {
 protected:
  void OnClick() override;
};

}  // namespace boltara
