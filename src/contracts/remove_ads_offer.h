#pragma once

#include "engine/task/task.h"
#include "framework/services/services.h"

namespace boltara {

// The offer that follows the player's first advertisement.
class IFirstTimeShowPopupRemoveAdsService : public IService<IFirstTimeShowPopupRemoveAdsService> {
 public:
  virtual bool CanShowPopup() const = 0;
  // Over when it has closed.
  virtual Task<> ShowPopup() = 0;
};

}  // namespace boltara
