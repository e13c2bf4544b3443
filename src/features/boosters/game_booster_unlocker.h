#pragma once

#include "contracts/booster_types.h"
#include "contracts/booster_unlocker.h"
#include "engine/scene/component.h"

namespace boltara {

// On the level at which a booster opens: presents it, grants a few and has the player try one.
class GameBoosterUnlocker : public Component, public IBoosterUnlocker {
 public:
  Task<> CheckUnlockBooster() override;

  // Covers the screen, so that nothing is touched between the popup and the guided use.
  Ref<Node> shield;

 private:
  Task<> UnlockBooster(eBoosterType type);
  Task<> GrantBonus(eBoosterType type);
};

}  // namespace boltara
