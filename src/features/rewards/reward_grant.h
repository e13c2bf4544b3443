#pragma once

#include <optional>
#include <span>
#include <string>

#include "contracts/game_reward_data.h"
#include "engine/core/math.h"

namespace boltara {

struct GrantOptions {
  // The screen point from which coins fly; without one they are only added.
  std::optional<Vec2> coinsFlyFrom;
  // Whether a lent avatar or frame also becomes the one in use.
  bool wearLentItem = false;
};

// Changes the player's state within the call. Throws std::out_of_range, and changes nothing, for a
// kind that is unknown or not configured.
void GrantReward(const GameRewardData& reward, const std::string& placement,
                 const GrantOptions& options);

// Logs "Claimed at <placement>: COIN 50, BOOSTER_DRILL 1" for each claim, owed or paid at once, so
// that what was claimed can be summed against what was paid.
void LogClaim(const std::string& placement, std::span<const GameRewardData> rewards);

}  // namespace boltara
