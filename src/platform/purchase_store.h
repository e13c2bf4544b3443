#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/ref.h"
#include "platform/purchase_record.h"

namespace boltara {

struct SubscriptionInfo {
  bool isSubscribed = false;
  bool isAutoRenewing = false;
  // In unix seconds.
  std::int64_t expireDate = 0;
};

struct StoreProduct {
  std::string id;
  // The store's own name for it.
  std::string storeId;
  bool isAvailable = false;
  // As the player's storefront writes it; may be blank.
  std::string priceText;
  // A consumable has none.
  std::optional<SubscriptionInfo> subscription;
};

enum class StoreFailure { Unavailable, Unreachable };
BOOST_DESCRIBE_ENUM(StoreFailure, Unavailable, Unreachable)

enum class PurchaseFailure { UserCancelled, PaymentDeclined, PurchaseInProgress };
BOOST_DESCRIBE_ENUM(PurchaseFailure, UserCancelled, PaymentDeclined, PurchaseInProgress)

enum class PurchaseAnswer { Complete, Later };

class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreFailure reason) = 0;
  // A store that has words for the failure then says them as well.
  virtual void OnInitializeFailed(StoreFailure reason, const std::string& message) = 0;
  // For every paid purchase, of this run or an earlier one. Complete has the store consume it,
  // which must last no sooner than the preferences that were written in the same frame.
  virtual PurchaseAnswer ProcessPurchase(const PurchaseRecord& purchase) = 0;
  // A store gives either a reason or its own words.
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& message) = 0;
};

// The outside service that takes the player's money.
class IPurchaseStore {
 public:
  virtual ~IPurchaseStore() = default;

  // Every product is a consumable.
  virtual void Initialize(std::vector<std::string> productIds, Ref<IPurchaseListener> listener) = 0;
  // Nothing for a product that it was not initialised with.
  virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
  virtual void StartPurchase(const std::string& id) = 0;
  // Reports again whatever has not been consumed.
  virtual void RestoreTransactions(std::function<void(bool succeeded)> onDone) = 0;
};

}  // namespace boltara
