#include "features/battle_pass/ui/bp_shop.h"

#include "contracts/iap_config.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_prize.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/sales/ui/bundles_scroll_hz.h"
#include "ui/buttons/v_button.h"

namespace boltara::BattlePass {
namespace {

void ShowPreview(const IBattlePassService& service, AvatarFrameUI& view) {
  const auto& steps = service.GetMileStones();
  if (!steps.empty()) ShowPremiumPreview(view, steps.front().premiumReward);
}

}  // namespace

void BPInShop::OnCreate() {
  _Service->RegisterOnActivePremiumBP(*this, [this] { OnActivateBP(); });
  _Service->RegisterOnEnd(*this, [this] { OnActivateBP(); });
  _Service->RegisterOnStart(*this, [this] { OnStartBp(); });
  Run(Build());
  GetNode().SetActive(_Service->IsActive() && !_Service->IsPremium());
}

void BPInShop::OnActivateBP() { GetNode().SetActive(false); }

void BPInShop::OnStartBp() {
  GetNode().SetActive(true);
  Run(Build());
}

// A bundle that cannot be made leaves the place empty.
Task<> BPInShop::Build() {
  co_await NextFrame();
  _BundleParent->DestroyChildren();
  co_await NextFrame();
  try {
    BattlePassUICenter::CreateBundleBP(*_BundleParent);
  } catch (const std::exception&) {
  }
}

void BPBundle::OnCreate() {
  _BtnActivate->RegisterOnClick(
      *this, [] { BattlePassUICenter::Open<BP_Popup_DovezPassLives>({true, {}}); });
  ShowPreview(*_Service, *avatarFrameUI);
  const IIapConfig* pack = _Service->DovezPack();
  _TextPrice->SetText(pack ? _Iap->GetPriceString(pack->GetSku()) : std::string());
}

void BPOfferController::OnCreate() { Run(Build()); }

Task<> BPOfferController::Build() {
  co_await NextFrame();
  _OfferParent->DestroyChildren();
  co_await NextFrame();
  BattlePassUICenter::CreateOfferBP(*_OfferParent);
}

void BPOffer::OnCreate() {
  _BtnActivate->RegisterOnClick(*this, [this] {
    const Ref<BPOffer> offer = this;
    BattlePassUICenter::Open<BP_Popup_DovezPassLives>({true, [offer] {
                                                         if (offer) offer->OnPurchase();
                                                       }});
  });
  ShowPreview(*_Service, *_AvatarFrameUI);
}

void BPOffer::OnPurchase() {
  if (auto* carousel = GetNode().GetInParents<BundlesScrollHZ>()) carousel->LoadBundles();
}

}  // namespace boltara::BattlePass
