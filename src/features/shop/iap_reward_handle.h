#pragma once

#include "contracts/game_rewards.h"
#include "contracts/purchases.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "features/shop/iap_reward_dictionary.h"
#include "framework/services/needs.h"

namespace boltara {

// Turns every completed purchase into its rewards, whether or not its button still exists. They are
// saved as owed in the frame in which the store consumes the purchase.
class IapRewardHandle final : public Component,
                              public Needs<IIapService, IIapRewardDictionary, IGameRewardService> {
 public:
  void Init(IIapService& purchases, IIapRewardDictionary& dictionary,
            IGameRewardService& rewards) override;
  void OnPurchaseIap(const IIapConfig& config);

 private:
  Ref<IIapRewardDictionary> _dictionary;
  Ref<IGameRewardService> _rewards;
};

}  // namespace boltara
