#pragma once

#include "engine/task/task.h"
#include "engine/task/task_owner.h"
#include "platform/purchase_store.h"

namespace boltara {

class StoreSheet;

// Sells the products that the settings price, for no money. What is paid and not yet consumed is
// kept among the preferences, so that it is struck off in the same commit that saves its goods.
class LocalPurchaseStore : public TaskOwner, public IPurchaseStore {
 public:
  void Initialize(std::vector<std::string> productIds, Ref<IPurchaseListener> listener) override;
  std::optional<StoreProduct> FindProduct(const std::string& id) const override;
  void StartPurchase(const std::string& id) override;
  void RestoreTransactions(std::function<void(bool)> onDone) override;

 private:
  Task<> Connect();
  Task<> Sell(StoreProduct product);
  Task<> Deliver(PurchaseRecord purchase);
  void DeliverUnconsumed();
  void Fail(const StoreProduct& product, PurchaseFailure reason);

  std::vector<std::string> _productIds;
  Ref<IPurchaseListener> _listener;
  Ref<StoreSheet> _sheet;
};

}  // namespace boltara
