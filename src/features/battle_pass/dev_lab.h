#pragma once

#include "contracts/reward_scripts.h"
#include "engine/scene/component.h"

namespace boltara::BattlePass {

// Sandboxes for trying the pass's reward scripts on a scene of one's own. Nothing in the game
// declares or looks for them, so the reward script stays the lives service's.
class DevLabAEnviroment final : public Component, public IBattlePassRewardScript {
 public:
  EBattlePassRewardScriptType GetRewardScript() const override {
    return battlePassRewardScriptType;
  }

  EBattlePassRewardScriptType battlePassRewardScriptType = EBattlePassRewardScriptType::Script1;
};

class DevLabBEnvironment final : public Component {};

}  // namespace boltara::BattlePass
