#include "features/sales/sale_pack_mgr.h"
#include "contracts/analytics.h"
#include "contracts/purchases.h"

namespace boltara {

void SalePackMgr::Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
                       ITotalIAPProvider& spend) {
  _updates = updates;
  _levels = levels;
  _spend = spend;
  _starterRemote = Services::Get<IStarterPackRemoteConfig>();
  _starterConfig = Services::Get<IStarterPackConfig>();
  _saleConfig = Services::Get<IEndlessSaleConfig>();
  _saleRemote = Services::Get<IEndlessSaleRemoteConfig>();
}

void SalePackMgr::OnStart() {
  LoadSPack();
  LoadELS();
  _shop.Init();
  CheckOffers();

  _levels->RegisterOnLevelChanged(*this, [this](int) { CheckOffers(); });
  // The offers are switched on remotely, and those values arrive just after the start.
  Services::Get<IFirebaseService>().OnFetchDone().Subscribe(*this, &SalePackMgr::CheckOffers);
  IIapService::Service().RegisterOnIapSuccess(
      *this, std::bind_front(&SalePackMgr::CatchUpWithPurchase, this));
}

void SalePackMgr::CheckOffers() {
  if (!IsActiveSPack()) CheckActiveSPack();
  if (!IsActiveELS()) CheckActiveELS();
}

// The screen that sold an offer has normally recorded it by now. A purchase that completes after
// that screen has gone, or in a later run, must count all the same.
void SalePackMgr::CatchUpWithPurchase(const IIapConfig& product) {
  const StarterPackData& starter = _starter.RuntimeValue();
  if (starter.isActivated && !starter.purchased && GetCurrentPack().iap == product.GetSku()) {
    OnPurchasedSPack();
  }
  if (!FinishPackELS() && GetPacks()[PackIndexELS() - 1].iap == product.GetSku()) OnClaimPackELS();
}

bool SalePackMgr::CanShowSpecialOffer() const {
  constexpr float kAnySpend = 0.01f;
  return !_shop.RuntimeValue().purchasedSpecialOffer && _spend->TotalIAP() < kAnySpend;
}

void SalePackMgr::OnPurchasedSpecialOffer() {
  _shop.RuntimeValue().purchasedSpecialOffer = true;
  _shop.Save();
}

}  // namespace boltara
