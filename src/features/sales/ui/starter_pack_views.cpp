/*
 * Fills the popup and the carousel card with the tier the offer service holds at that moment. Each
 * reads it anew, the popup on entering and the card on being enabled, and each reports a purchase
 * to the service.
 */
#include "features/sales/ui/starter_pack_views.h"
#include "contracts/starter_pack.h"
#include "engine/scene/node.h"
#include "features/sales/ui/bundles_scroll_hz.h"
#include "features/shop/catalogue.h"

namespace boltara {

void StarterPack_Popup_Main::StartEnter() {
  PopupIapPack::StartEnter();
  const IStarterPackService& offer = IStarterPackService::Service();
  ShowRewards(_RewardRds, offer.GetCurrentPack().rewards);
  for (const Ref<Node>& decor : _DecorPremiums) decor->SetActive(offer.IsPremiumSPack());
  for (const Ref<Node>& decor : _DecorNormals) decor->SetActive(!offer.IsPremiumSPack());
  SetIapConfig(CatalogueEntry(offer.GetCurrentPack().iap));
}

void StarterPack_Popup_Main::OnPurchased() {
  PopupIapPack::OnPurchased();
  IStarterPackService::Service().OnPurchasedSPack();
}

void StarterPackBundle::Init(IapPackBase& pack, IBundleScroll& carousel) {
  _pack = pack;
  // The service is told before the carousel reloads, so that the reload sees the offer as bought.
  pack.RegisterOnPurchaseSuccess(*this, [carousel = Ref(carousel)] {
    IStarterPackService::Service().OnPurchasedSPack();
    carousel->LoadBundles();
  });
}

// Init must have run by now, because _pack is used without a check.
void StarterPackBundle::OnEnable() {
  const StarterPack& tier = IStarterPackService::Service().GetCurrentPack();
  ShowRewards(_RewardRds, tier.rewards);
  _pack->SetIapConfig(CatalogueEntry(tier.iap));
}

}  // namespace boltara
