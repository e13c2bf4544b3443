/*
 * Reports a purchase to the shop service and then hides the node; at the start that service
 * decides whether the offer shows.
 */
#include "features/sales/ui/special_offer_ui.h"
#include "engine/scene/node.h"
#include "features/sales/shop_services.h"
#include "features/shop/ui/iap_pack.h"

namespace boltara {

void SpecialOfferUI::OnStart() {
  Ref(GetNode().GetInChildren<IapPackBase>())->RegisterOnPurchaseSuccess(*this, [this] {
    IShopServices::Service().OnPurchasedSpecialOffer();
    GetNode().SetActive(false);
  });
  GetNode().SetActive(IShopServices::Service().CanShowSpecialOffer());
}

}  // namespace boltara
