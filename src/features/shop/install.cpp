/*
 * Registers the shop with the rest of the game: its configuration, service, popups, slot content
 * and purchase components. Popups, slots and the scene receive functions that build their content.
 */
#include "features/shop/install.h"

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/shop/first_time_remove_ads_offer.h"
#include "features/shop/iap_control.h"
#include "features/shop/iap_reward_handle.h"
#include "features/shop/ui/remove_ads.h"
#include "features/shop/ui/shop.h"
#include "framework/config/configs.h"
#include "framework/slots/slots.h"

namespace boltara::Shop {

void Install() {
  Configs::Declare<IapRewardDictionary, IIapRewardDictionary>(IapRewardDictionary::CONFIG_NAME);
  Services::Create<ShopService, IShopService>();
  Popups::Add<PopupShop>(PopupShop::Build);
  Popups::Add<PopupRemoveAds>(PopupRemoveAds::Build);
  Slots::Add(kShopPageSlot, [](Node& page) { Mount(page, ShopPageContent()); });
  Slots::Add(kHomeRightSlot, [](Node& column) { Mount(column, RemoveAdsHomeButton()); });

  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Shop");
    // Set as the service before IapRewardHandle is added, because that component needs IIapService
    // to hear of purchases.
    Services::Set<IIapService>(node.Add<IAPControl>());
    node.Add<IapRewardHandle>();
    // It sits on the same node as the purchase components and so shares their lifetime.
    Services::Set<IFirstTimeShowPopupRemoveAdsService>(
        node.Add<FirstTimeShowPopupRemoveAdsHandle>());
  });
}

}  // namespace boltara::Shop
