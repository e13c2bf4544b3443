/*
 * Carries a press of the buy button to the purchase service and hands the outcome to listeners
 * through signals. The product and the services reach a pack separately, so RefreshPrice is called
 * from several places and does nothing until both are there. Purchase starts the transaction, and
 * its answer comes back through OnPurchaseSuccess or OnPurchaseFailed. IapPackBundle is one such
 * listener, claiming its rewards on success.
 */
#include "features/shop/ui/iap_pack.h"
#include "engine/core/callback.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {
namespace {

constexpr int kFramesBetweenPrices = 60;

}  // namespace

void IapPack_ButtonPurchase::SetPrice(std::string text) {
  if (!_txtPrice) _txtPrice = GetNode().GetInChildren<Text>(Inactive::Include);
  _txtPrice->SetText(std::move(text));
}

void IapPackBase::Init(IIapService& purchases, INotificationService& notifications) {
  _purchases = purchases;
  _notifications = notifications;
}

void IapPackBase::OnCreate() {
  btnPurchase->RegisterOnClick(*this, &IapPackBase::Purchase);
  RefreshPrice();
}

void IapPackBase::OnUpdate() {
  // Asks again on frames 0, 60, 120 and so on, so a price string that changes in the service
  // reaches the button without an event.
  if (Time::Frame() % kFramesBetweenPrices == 0) RefreshPrice();
}

void IapPackBase::SetIapConfig(const IIapConfig& config) {
  // Only the address is kept, so the config must outlive its use here.
  _config = &config;
  RefreshPrice();
}

void IapPackBase::RefreshPrice() {
  if (_config && _purchases) btnPurchase->SetPrice(_purchases->GetPriceString(_config->GetSku()));
}

void IapPackBase::Purchase() {
  if (_BlockIap || !_config) return;
  // By the time a slow purchase completes, this pack may stand for another product.
  const auto onCompleted = [this, bought = _config] {
    // Compares addresses: if the pack moved from product A to B meanwhile, bought still points at
    // A and no success is raised.
    if (bought == _config) OnPurchaseSuccess();
  };
  // Both callbacks hold a bare this, so they are wrapped to do nothing once the pack is gone.
  _purchases->BuyProduct(_config->GetSku(), WhileAlive(*this, onCompleted),
                         WhileAlive(*this, std::bind_front(&IapPackBase::OnPurchaseFailed, this)));
  _onClick.Raise();
}

void IapPackBase::OnPurchaseSuccess() { _onSuccess.Raise(); }

void IapPackBase::OnPurchaseFailed(const std::string& message) {
  _notifications->ShowNotification("Purchase failed");
  _onFail.Raise(message);
}

Subscription IapPackBase::RegisterOnClickPurchase(const Object& owner, Action listener) {
  return _onClick.Subscribe(owner, std::move(listener));
}

Subscription IapPackBase::RegisterOnPurchaseSuccess(const Object& owner, Action listener) {
  return _onSuccess.Subscribe(owner, std::move(listener));
}

Subscription IapPackBase::RegisterOnPurchaseFail(const Object& owner,
                                                 std::function<void(const std::string&)> listener) {
  return _onFail.Subscribe(owner, std::move(listener));
}

void IapPackBundle::Init(IapPackBase& pack, const IGameRewardDatas& rewards) {
  pack.RegisterOnPurchaseSuccess(
      *this, [&rewards] { IGameRewardService::Service().ClaimReward(rewards); });
}

}  // namespace boltara
