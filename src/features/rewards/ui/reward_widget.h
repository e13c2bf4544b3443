#pragma once

#include "contracts/game_reward_data.h"
#include "ui/theme/element.h"

namespace boltara {

class GameRewardDatasSO;

// Any reward as a picture with its amount, in a square. Bind a Ref<IRewardRender> or a
// Ref<GameRewardItemRender> to it to change the reward later.
Element RewardWidget(float size = 160);
Element RewardWidget(GameRewardData reward, float size = 160);
// The first rewards of a bundle, side by side.
Element RewardRow(const GameRewardDatasSO& bundle, int widgets, float size = 160);

}  // namespace boltara
