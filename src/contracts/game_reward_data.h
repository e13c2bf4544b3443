#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "contracts/booster_types.h"
#include "engine/json/json_limits.h"

namespace boltara {

enum class ERewardType {
  NONE = -1,
  COIN,
  BOOSTER_DRILL = 100,
  BOOSTER_MAGNET,
  BOOSTER_BROOM,
  BOOSTER_HAMMER,
  REMOVE_ADS = 200,
  LIVE = 300,
  INFINITY_LIVE,
  AVATAR = 400,
  INFINITY_AVATAR,
  FRAME = 500,
  INFINITY_FRAME
};
BOOST_DESCRIBE_ENUM(ERewardType, NONE, COIN, BOOSTER_DRILL, BOOSTER_MAGNET, BOOSTER_BROOM,
                    BOOSTER_HAMMER, REMOVE_ADS, LIVE, INFINITY_LIVE, AVATAR, INFINITY_AVATAR, FRAME,
                    INFINITY_FRAME)

// Anything that the game hands to the player.
struct GameRewardData {
  // The label beside the reward's icon.
  std::string GetAmount() const;
  bool operator==(const GameRewardData&) const = default;

  ERewardType type = ERewardType::COIN;
  // A count; seconds, for unlimited lives; the id, for an avatar or a frame.
  int amount = 0;
  // The seconds for which an avatar or a frame is lent.
  int value_1 = 0;
};
BOOST_DESCRIBE_STRUCT(GameRewardData, (), (type, amount, value_1))

// The most rewards that one list of designer data may hand over at once: three rows of a claim
// popup, which keep its Collect button at full size on the shortest screen.
constexpr std::size_t kMostRewardsAtOnce = 9;

// A reward never takes from the player.
inline void CheckLimits(const GameRewardData& reward) {
  limits::AtLeast("amount", reward.amount, 0);
  limits::AtLeast("value_1", reward.value_1, 0);
}
inline void CheckLimits(const std::vector<GameRewardData>& rewards) {
  limits::AtMostItems("", rewards.size(), kMostRewardsAtOnce);
}

namespace GameRewardFactory {

GameRewardData CreateCoinRewardData(int amount);
GameRewardData CreateRemoveAdsRewardData();
GameRewardData CreateBoosterRewardData(eBoosterType boosterType, int amount);

}  // namespace GameRewardFactory

namespace GameRewardExtension {

// Throws std::out_of_range for the extra box, which is never a reward.
ERewardType ConvertToRewardType(eBoosterType boosterType);
// None for a reward that is no booster.
eBoosterType ConvertToBoosterType(ERewardType rewardType);

}  // namespace GameRewardExtension

}  // namespace boltara
