/*
 * Sends rewards up as pooled icons. The overloads all end in SpawnItem, which sets an icon up and
 * makes it appear. A list of rewards is first recorded with OwedRewards and then flown by its id,
 * while a single reward given without an id is not recorded there.
 */
#include "features/rewards/ui/reward_fly_up_container.h"

#include <utility>

#include "engine/core/rng.h"
#include "engine/task/run_to_end.h"
#include "engine/task/wait.h"
#include "features/rewards/owed_rewards.h"

namespace boltara {
namespace {

// For the claim popup that offers the rest of an interrupted batch.
constexpr const char* kOwedTitle = "Your Reward";
constexpr float kBatchIconSize = 0.5f;
// In position units: an icon lands up to 50 to either side of the given point and 0 to 100 along
// y, so that a batch does not pile up on one spot.
constexpr float kBatchScatter = 50;
constexpr double kBatchInterval = 0.25;

}  // namespace

RewardFlyUpContainer::RewardFlyUpContainer()
    : BasePool(ObjectTemplate("RewardFlyUp", [](Node& node) { RewardFlyUpIcon().ApplyTo(node); })) {
}

Task<> RewardFlyUpContainer::ClaimRewardFlyUp(std::vector<GameRewardData> rewards, Vec2 position,
                                              std::string placement) {
  // This is no coroutine itself, so the batch is recorded during the call, before the first icon
  // flies and even if the caller drops the task.
  return ClaimRewardFlyUp(
      OwedRewards::Service().Add({kOwedTitle, std::move(rewards), std::move(placement)}), position);
}

Task<> RewardFlyUpContainer::ClaimRewardFlyUp(OwedId owed, Vec2 position) {
  // Run on the container, so the flight does not depend on the caller keeping the task.
  return RunToEnd(*this, FlyBatch(owed, position));
}

void RewardFlyUpContainer::ClaimRewardFlyUp(GameRewardData reward, Vec2 position,
                                            std::string placement, float size) {
  SpawnItem(reward, position, std::move(placement), size, OwedId::None);
}

void RewardFlyUpContainer::ClaimRewardFlyUp(OwedId owed, GameRewardData reward, Vec2 position) {
  // The placement comes from the owed batch, so the caller cannot pass one that differs from it.
  SpawnItem(reward, position, OwedRewards::Service().Get(owed).placement, 1, owed);
}

Task<> RewardFlyUpContainer::FlyBatch(OwedId owed, Vec2 position) {
  // A copy, because the loop waits between icons and must not depend on the stored batch staying
  // the same meanwhile.
  const RewardBatch batch = OwedRewards::Service().Get(owed);
  for (const GameRewardData& reward : batch.rewards) {
    const Vec2 offset{SharedRng().Range(-kBatchScatter, kBatchScatter),
                      SharedRng().Range(0.0f, 2 * kBatchScatter)};
    SpawnItem(reward, position + offset, batch.placement, kBatchIconSize, owed);
    co_await Delay(kBatchInterval);
  }
}

void RewardFlyUpContainer::SpawnItem(GameRewardData reward, Vec2 position, std::string placement,
                                     float size, OwedId owed) {
  const Ref<GameRewardItemFlyUp> icon = GetPooledObject();
  // A pooled icon may still hold the values of its last flight, so each of them is set again here,
  // and before Appear.
  icon->GetNode().SetLocalScale(size);
  icon->GetNode().SetPosition({position, 0});
  icon->SetData(reward);
  icon->SetPlacement(std::move(placement));
  icon->SetOwed(owed);
  icon->Appear();
}

}  // namespace boltara
