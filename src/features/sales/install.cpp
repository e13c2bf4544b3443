/*
 * Plugs the sales feature into the game. Install declares the configs and popups, offers widgets
 * to named slots, and hands over callbacks that fill the service and menu scenes. Those callbacks
 * make the nodes, so the services they set do not exist merely because Install has returned.
 */
#include "features/sales/install.h"

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/sales/purchase_history.h"
#include "features/sales/sale_pack_mgr.h"
#include "features/sales/ui/bundles_scroll_hz.h"
#include "features/sales/ui/els_popup_main.h"
#include "features/sales/ui/sale_widgets.h"
#include "features/sales/ui/special_offer_ui.h"
#include "features/sales/ui/starter_pack_views.h"
#include "features/shop/ui/pack_cards.h"
#include "features/shop/ui/shop.h"
#include "framework/config/configs.h"
#include "framework/slots/slots.h"
#include "ui/theme/palette.h"

namespace boltara::Sales {
namespace {

Element SpecialOfferCard() {
  return BundleCard("special_offer", {.picture = "shop/gift", .tone = Tone::Orange, .tag = "ONCE"})
      .With<SpecialOfferUI>();
}

// The look is a plain function pointer held by value, and each run of the callback mounts a new
// element, so one look can serve several slots.
void Offer(const char* slot, Element (*look)()) {
  Slots::Add(slot, [look](Node& parent) { Mount(parent, look()); });
}

}  // namespace

void Install() {
  // The second type is the interface under which SalePackMgr::Init asks for the config, so the two
  // places must agree.
  Configs::Declare<StarterPackConfig, IStarterPackConfig>(StarterPackConfig::CONFIG_NAME);
  Configs::Declare<StarterPackRemoteConfigSO, IStarterPackRemoteConfig>(
      StarterPackRemoteConfigSO::FileName);
  Configs::Declare<ELSDataConfig, IEndlessSaleConfig>(ELSDataConfig::CONFIG_NAME);
  Configs::Declare<ELSRemoteConfig, IEndlessSaleRemoteConfig>(ELSRemoteConfig::FileName);
  Popups::Add<StarterPack_Popup_Main>(StarterPack_Popup_Main::Build);
  Popups::Add<ELS_Popup_Main>(ELS_Popup_Main::Build);

  Offer(kHomeRightSlot, StarterPackHomeButton);
  Offer(kHomeLeftSlot, EndlessSaleHomeButton);
  // The same carousel goes to the revive and the shop slot as separate elements; they share the
  // offers' state through the services and not through the widgets.
  Offer(kReviveOffersSlot, OfferCarousel);
  Offer(kShopOffersSlot, OfferCarousel);
  Offer(kShopOffersSlot, SpecialOfferCard);

  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Sales");
    Services::Set<IPurchasedHistory>(node.Add<PurchaseHistory>());
    // One manager stands behind all three interfaces, so that a change made through any of them
    // acts on the same records.
    Services::Set<IStarterPackService, IEndlessSaleService, IShopServices>(node.Add<SalePackMgr>());
  });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("SalePopups");
    // The showers belong to the menu scene, while the state of the offers stays with the manager
    // in the service scene. Their priorities come from EMenuOrder, so change their order there.
    node.Add<StarterPackPopupShower>().priority = Priority(EMenuOrder::StarterPack);
    node.Add<ELS_PopupShower>().priority = Priority(EMenuOrder::EndlessSale);
  });
}

}  // namespace boltara::Sales
