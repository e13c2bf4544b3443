/*
 * Adds up reward amounts type by type, while avatars and frames keep an entry for each reward.
 */
#include "features/live_events/event_rewards.h"

#include <algorithm>

namespace boltara::EventRewards {
namespace {

bool IsOneOfAKind(ERewardType type) {
  switch (type) {
    case ERewardType::AVATAR:
    case ERewardType::INFINITY_AVATAR:
    case ERewardType::FRAME:
    case ERewardType::INFINITY_FRAME:
      return true;
    default:
      return false;
  }
}

}  // namespace

void AddMerged(std::vector<GameRewardData>& list, const GameRewardData& reward) {
  // Only the first entry of the type is found: amounts 50 and 30 leave one entry of 80, while two
  // frames stay two.
  const auto same = std::ranges::find(list, reward.type, &GameRewardData::type);
  if (same == list.end() || IsOneOfAKind(reward.type)) {
    list.push_back(reward);
  } else {
    same->amount += reward.amount;
  }
}

}  // namespace boltara::EventRewards
