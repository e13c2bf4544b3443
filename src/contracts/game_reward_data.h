#pragma once

#include <string>

#include <boost/describe.hpp>

#include "contracts/booster_types.h"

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
