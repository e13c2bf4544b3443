#pragma once

#include "contracts/game_rewards.h"
#include "contracts/notifications.h"
#include "contracts/purchases.h"
#include "engine/core/ref.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"

namespace boltara {

class Text;

class IapPack_ButtonPurchase final : public VButton {
 public:
  void SetPrice(std::string text);

  // Left empty, it is the first text below the button.
  Ref<Text> _txtPrice;
};

// Anything on screen that can be bought: it shows the price, starts the purchase, and tells its
// owners how that went.
class IapPackBase : public Component, public Needs<IIapService, INotificationService> {
 public:
  void Init(IIapService& purchases, INotificationService& notifications) override;

  // Null until it is given a product.
  const IIapConfig* GetIapConfig() const { return _config; }
  void SetIapConfig(const IIapConfig& config);
  void SetBlockIap(bool isBlocked) { _BlockIap = isBlocked; }

  Subscription RegisterOnClickPurchase(const Object& owner, Action listener);
  Subscription RegisterOnPurchaseSuccess(const Object& owner, Action listener);
  Subscription RegisterOnPurchaseFail(const Object& owner,
                                      std::function<void(const std::string&)> listener);

  virtual void OnPurchaseFailed(const std::string& message);
  virtual void OnPurchaseSuccess();

  Ref<IapPack_ButtonPurchase> btnPurchase;

 protected:
  void OnCreate() override;
  void OnStart() override { RefreshPrice(); }
  void OnUpdate() override;

 private:
  void Purchase();
  void RefreshPrice();

  Ref<IIapService> _purchases;
  Ref<INotificationService> _notifications;
  const IIapConfig* _config = nullptr;
  bool _BlockIap = false;
  Signal<> _onClick, _onSuccess;
  Signal<const std::string&> _onFail;
};

// Grants a set of rewards when its pack is bought. A purchase that outlives the pack does not reach
// it, so what must never be lost belongs in the IapRewardDictionary instead.
class IapPackBundle final : public Component {
 public:
  // The rewards must outlive it.
  void Init(IapPackBase& pack, const IGameRewardDatas& rewards);
};

}  // namespace boltara
