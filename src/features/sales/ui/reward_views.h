#pragma once

#include <vector>
#include "contracts/game_reward_data.h"
#include "engine/core/ref.h"

namespace boltara {

class GameRewardItemRender;

using RewardViews = std::vector<Ref<GameRewardItemRender>>;

// One reward to a view; the views that get none are hidden.
void ShowRewards(const RewardViews& views, const std::vector<GameRewardData>& rewards);

}  // namespace boltara
