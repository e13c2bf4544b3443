/*
 * Handles the shop's entry points and the restore button, passing each press on to the popup, the
 * home pages or the purchase service.
 */
#include "features/shop/ui/shop.h"
#include "contracts/home_navigation.h"
#include "contracts/purchases.h"
#include "ui/app.h"

namespace boltara {

void ShopService::ShowPopupShop() { App::OpenPopup<PopupShop>(); }

void ButtonOpenShop::OnClick() {
  if (!switchTab) return App::OpenPopup<PopupShop>();
  // Without a home navigation to turn, the press does nothing.
  if (IHomeNavigationScroll* pages = IHomeNavigationScroll::TryGet()) pages->SetToShopPage();
}

void RestorePurchaseButton::OnClick() { IIapService::Service().RestorePurchases(); }

}  // namespace boltara
