/*
 * Declares the component between the game and the store: the game buys and asks for prices through
 * IIapService, and the store answers through IPurchaseListener. Between the two, callbacks wait by
 * product.
 */
#pragma once

#include <map>
#include "contracts/attribution.h"
#include "contracts/purchases.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"
#include "platform/purchase_store.h"

namespace boltara {

// The game's only door to the purchase store.
class IAPControl final : public Component,
                         public IIapService,
                         public IPurchaseListener,
                         public Needs<IIapSetting, IAdjustService*> {
 public:
  using FailureHandler = std::function<void(const std::string&)>;

  // The attribution service may be null; purchases then complete without being tracked.
  void Init(IIapSetting& setting, IAdjustService* attribution) override;
  // Static, since the state belongs to the shared connection and not to one component.
  static bool IsInitialized();

  Subscription RegisterOnIapSuccess(const Object& owner,
                                    std::function<void(const IIapConfig&)> listener) override;
  // While the store is not ready to sell the product, neither callback is called.
  void BuyProduct(const std::string& sku, Action onPurchaseCompleted,
                  FailureHandler onFail) override;
  std::string GetPriceString(const std::string& sku) const override;
  void RestorePurchases() override;
  static std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& sku);

  void OnInitialized() override;
  void OnInitializeFailed(StoreFailure reason) override;
  // Does nothing, so a message that comes with the failure is dropped.
  void OnInitializeFailed(StoreFailure, const std::string&) override {}
  // Later leaves the purchase with the store, and Complete finishes it.
  PurchaseAnswer ProcessPurchase(const PurchaseRecord& purchase) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;
  void OnPurchaseFailed(const StoreProduct& product, const std::string& message) override;

 protected:
  void OnStart() override;

 private:
  // Both are empty when a purchase arrives that no BuyProduct call is waiting for.
  struct Callbacks {
    Action onCompleted;
    FailureHandler onFail;
  };

  void InitializePurchasing();
  Callbacks TakeCallbacks(const std::string& sku);

  Ref<IIapSetting> _setting;
  Ref<IAdjustService> _attribution;
  // By identifier. The entries belong to the setting, which must outlive these pointers.
  std::map<std::string, const IIapConfig*> _catalogue;
  // By product, so that a late purchase never answers for another.
  std::map<std::string, Callbacks> _underWay;
  // Raised for each completed purchase of a catalogue product, after the buyer's own callback.
  Signal<const IIapConfig&> _onIapSuccess;
};

}  // namespace boltara
