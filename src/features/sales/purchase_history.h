/*
 * Declares the record of a purchase and a service that only reads such records. The component
 * behind it adds them itself by listening to the purchase service, so callers have no method for
 * that.
 */
#pragma once

#include "contracts/purchases.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

struct PurchasedData {
  // The product's SKU, which TotalBuyPack searches.
  std::string idPack;
  // In whole dollars.
  int price = 0;
  // The time at which success was reported, not when the purchase began.
  std::int64_t purchaseDate = 0;
};

class IPurchasedHistory : public IService<IPurchasedHistory> {
 public:
  virtual int TotalPrice() const = 0;
  virtual int MaxPrice() const = 0;
  // Counts every product whose identifier contains the text.
  virtual int TotalBuyPack(const std::string& text) const = 0;
};

class PurchaseHistory final : public Component,
                              public IPurchasedHistory,
                              public Needs<IIapService> {
 public:
  void Init(IIapService& purchases) override;

  int TotalPrice() const override;
  int MaxPrice() const override;
  int TotalBuyPack(const std::string& text) const override;
};

}  // namespace boltara
