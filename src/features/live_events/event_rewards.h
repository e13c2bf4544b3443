#pragma once

#include <vector>

#include "contracts/game_reward_data.h"

namespace boltara::EventRewards {

// Adds a reward to a list, onto the entry of its type where there is one, which keeps its own
// value_1. Avatars and frames are never added together, since their amount says which one they
// are.
void AddMerged(std::vector<GameRewardData>& list, const GameRewardData& reward);

}  // namespace boltara::EventRewards
