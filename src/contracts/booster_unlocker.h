#pragma once

#include "engine/task/task.h"
#include "framework/services/services.h"

namespace boltara {

class IBoosterUnlocker : public IService<IBoosterUnlocker> {
 public:
  // Presents each booster that opens at this level; over when the player has tried it.
  virtual Task<> CheckUnlockBooster() = 0;
};

}  // namespace boltara
