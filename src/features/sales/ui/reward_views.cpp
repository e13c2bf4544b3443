/*
 * Pairs rewards with views by index: five views and three rewards leave the last two hidden, and a
 * sixth reward is dropped.
 */
#include "features/sales/ui/reward_views.h"
#include "engine/scene/node.h"
#include "features/rewards/ui/game_reward_item_render.h"

namespace boltara {

void ShowRewards(const RewardViews& views, const std::vector<GameRewardData>& rewards) {
  for (size_t i = 0; i < views.size(); ++i) {
    views[i]->GetNode().SetActive(i < rewards.size());
    if (i < rewards.size()) views[i]->SetData(rewards[i]);
  }
}

}  // namespace boltara
