/*
 * Describes the products, the list that holds them and the service that sells them. A purchase
 * starts from a sku and reports back through its own callbacks, while RegisterOnIapSuccess() hands
 * its listeners the product's config.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// One product of the catalogue.
class IIapConfig {
 public:
  virtual ~IIapConfig() = default;

  virtual std::string GetSku() const = 0;
  virtual std::string GetDefaultPriceStringInDollar() const = 0;
  virtual int GetPriceInDollar() const = 0;
  virtual std::string GetPriceInDollarDefault() const = 0;
  virtual std::string FirebaseTrackingId() const = 0;
  virtual std::string AdjustTrackingToken() const = 0;
};

class IIapSetting {
 public:
  virtual ~IIapSetting() = default;

  // The pointers are to const, so products are read through this list, not changed.
  virtual std::vector<const IIapConfig*> GetIapConfigs() const = 0;
};

class IIapService : public IService<IIapService> {
 public:
  virtual Subscription RegisterOnIapSuccess(const Object& owner,
                                            std::function<void(const IIapConfig&)> listener) = 0;
  // Without the last argument onFail is an empty std::function, and calling an empty one throws
  // std::bad_function_call.
  virtual void BuyProduct(const std::string& sku, Action onPurchaseCompleted,
                          std::function<void(const std::string&)> onFail = {}) = 0;
  virtual std::string GetPriceString(const std::string& sku) const = 0;
  virtual void RestorePurchases() = 0;
};

}  // namespace boltara
