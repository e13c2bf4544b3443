/*
 * Builds rewards, writes their labels and translates between boosters and reward types. Both
 * conversions scan one table of pairs in opposite directions, and the booster factory goes through
 * it too, so a new pair serves all three. They differ on a miss: booster to reward throws, reward
 * to booster answers None.
 */
#include "contracts/game_reward_data.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/enum_name.h"
#include "framework/helpers/time_helpers.h"

namespace boltara {

namespace {

// No booster and no reward appears twice, which keeps the two conversions each other's inverse.
constexpr std::pair<eBoosterType, ERewardType> kBoosterRewards[] = {
    {eBoosterType::None, ERewardType::NONE},
    {eBoosterType::Drill, ERewardType::BOOSTER_DRILL},
    {eBoosterType::Hammer, ERewardType::BOOSTER_HAMMER},
    {eBoosterType::Broom, ERewardType::BOOSTER_BROOM},
    {eBoosterType::Magnet, ERewardType::BOOSTER_MAGNET}};

}  // namespace

std::string GameRewardData::GetAmount() const {
  switch (type) {
    case ERewardType::COIN:
      return std::to_string(amount);
    case ERewardType::INFINITY_LIVE:
      return GameHelper::SecondToStringShort(amount);
    case ERewardType::AVATAR:
    case ERewardType::FRAME:
      // The amount is an id here, so it must not reach the label.
      return {};
    case ERewardType::INFINITY_AVATAR:
    case ERewardType::INFINITY_FRAME:
      return GameHelper::SecondToStringShort(value_1);
    default:
      // Three drills read "x3", whereas coins show the bare number.
      return fmt::format("x{}", amount);
  }
}

GameRewardData GameRewardFactory::CreateCoinRewardData(int amount) {
  return {ERewardType::COIN, amount};
}
GameRewardData GameRewardFactory::CreateRemoveAdsRewardData() { return {ERewardType::REMOVE_ADS}; }

GameRewardData GameRewardFactory::CreateBoosterRewardData(eBoosterType boosterType, int amount) {
  // Throws for a booster outside the table, before a reward is built.
  return {GameRewardExtension::ConvertToRewardType(boosterType), amount};
}

ERewardType GameRewardExtension::ConvertToRewardType(eBoosterType boosterType) {
  for (const auto& [booster, reward] : kBoosterRewards) {
    if (booster == boosterType) return reward;
  }
  throw std::out_of_range(fmt::format("boosterType is out of range: {}", EnumName(boosterType)));
}

eBoosterType GameRewardExtension::ConvertToBoosterType(ERewardType rewardType) {
  for (const auto& [booster, reward] : kBoosterRewards) {
    if (reward == rewardType) return booster;
  }
  // The table also maps NONE to None, so this answer alone does not tell the two cases apart.
  return eBoosterType::None;
}

}  // namespace boltara
