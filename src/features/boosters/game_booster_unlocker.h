#pragma once

#include "contracts/booster_unlocker.h"
#include "engine/scene/component.h"

namespace boltara {

class GameBoosterUnlocker : public Component, public IBoosterUnlocker {
 public:
  Task<> CheckUnlockBooster() override { return {}; }
};

}  // namespace boltara
