#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// The strip of pages on the home screen; there is none outside the menu. A page counts as the
// present one as soon as the strip starts towards it.
class IHomeNavigationScroll : public IService<IHomeNavigationScroll> {
 public:
  virtual void SetToHomePage() = 0;
  virtual void SetToShopPage() = 0;
  virtual void SetToDailyPage() = 0;
  // The listener takes the page on which the strip came to rest.
  virtual Subscription RegisterScrollEnded(const Object& owner,
                                           std::function<void(int)> listener) = 0;
  virtual bool IsAtHomePageNow() const = 0;
  virtual bool IsAtShopPageNow() const = 0;
  virtual bool IsAtDailyPageNow() const = 0;
};

}  // namespace boltara
