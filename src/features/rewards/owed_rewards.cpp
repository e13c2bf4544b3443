/*
 * Keeps unsettled batches in memory by id and writes the whole list back after each change. Ids
 * are not saved: if batches 3 and 5 are left, the next run knows them as 1 and 2.
 */
#include "features/rewards/owed_rewards.h"

#include <algorithm>
#include <utility>

#include "features/rewards/reward_grant.h"

namespace boltara {

OwedRewards::OwedRewards() {
  for (RewardBatch& batch : _saved.Value()) {
    if (!batch.rewards.empty()) _leftFromEarlierRuns.push_back(Keep(std::move(batch)));
  }
}

OwedId OwedRewards::Add(RewardBatch batch) {
  LogClaim(batch.placement, batch.rewards);
  const OwedId id = Keep(std::move(batch));
  Save();
  return id;
}

// Returns a copy, so a caller may hold it while rewards are struck off.
RewardBatch OwedRewards::Get(OwedId id) const {
  const auto batch = _batches.find(id);
  return batch == _batches.end() ? RewardBatch() : batch->second;
}

bool OwedRewards::StrikeOff(OwedId id, const GameRewardData& reward) {
  const auto batch = _batches.find(id);
  if (batch == _batches.end()) return false;
  std::vector<GameRewardData>& rewards = batch->second.rewards;
  // Finds the first equal reward only; two entries of 50 coins need two calls.
  const auto owed = std::ranges::find(rewards, reward);
  if (owed == rewards.end()) return false;

  rewards.erase(owed);
  if (rewards.empty()) _batches.erase(batch);
  Save();
  return true;
}

OwedId OwedRewards::Keep(RewardBatch batch) {
  const OwedId id{++_lastId};
  _batches.emplace(id, std::move(batch));
  return id;
}

void OwedRewards::Save() {
  std::vector<RewardBatch> unsettled;
  // The map runs in order of id, which keeps the saved list oldest first.
  for (const auto& [id, batch] : _batches) {
    if (!batch.rewards.empty()) unsettled.push_back(batch);
  }
  _saved.SetValue(unsettled);
}

}  // namespace boltara
