#pragma once

#include "framework/services/services.h"

namespace boltara {

// The special offer, for players who have never paid.
class IShopServices : public IService<IShopServices> {
 public:
  virtual bool CanShowSpecialOffer() const = 0;
  virtual void OnPurchasedSpecialOffer() = 0;
};

}  // namespace boltara
