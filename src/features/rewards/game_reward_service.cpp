/*
 * Offers rewards in two ways. An owed batch is recorded first, then shown in a popup that returns
 * until nothing of the batch is left, even in a later run of the app. Rewards without an owed id
 * go straight to the fly-up container or to GrantReward. Popups wait for a calm moment only when
 * they are offered again or left from an earlier run; a fresh claim is shown at once.
 */
#include "features/rewards/game_reward_service.h"

#include <utility>

#include "contracts/game_controller.h"
#include "contracts/scene_flow.h"
#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "engine/task/wait.h"
#include "features/rewards/owed_rewards.h"
#include "features/rewards/reward_grant.h"
#include "features/rewards/ui/popup_claim_reward.h"
#include "features/rewards/ui/reward_fly_up_container.h"
#include "ui/app.h"

namespace boltara {
namespace {

// The home screen is up or a level is being played, and nothing else is asking for attention.
bool IsGoodMomentForPopup() {
  // Without a loading service the answer is no, so the waits below simply go on.
  const ILoadingService* loading = Services::TryGet<ILoadingService>();
  if (!loading || !loading->CanHideLoading() || App::PopupContainer().IsBusy()) return false;
  const IGameController* level = IGameController::TryGet();
  // While a level exists only its state counts, even if the menu scene is loaded too.
  return level ? level->State() == GameState::Playing : Scenes::IsLoaded(MENU_SCENE);
}

}  // namespace

OwedId GameRewardService::Owe(std::string title, std::vector<GameRewardData> rewards,
                              std::string placement) {
  return OwedRewards::Service().Add({std::move(title), std::move(rewards), std::move(placement)});
}

void GameRewardService::ClaimReward(OwedId owed) { Run(OfferUntilCollected(owed)); }

// The end of a level closes every popup, also a claim that has not been collected.
Task<> GameRewardService::OfferUntilCollected(OwedId owed) {
  const OwedRewards& debts = OwedRewards::Service();
  // The batch is read anew for each popup, so it shows only what is still owed. If three rewards
  // were owed and one was granted before the popup closed, the next popup shows two. A popup that
  // could not be shown ends the loop, and the debt stays saved for the next run.
  while (const auto popup = co_await App::ShowPopup<PopupClaimReward>({debts.Get(owed), owed})) {
    co_await popup->WaitForClose();
    // A settled batch is erased, and Get then returns an empty one, which ends the loop.
    if (debts.Get(owed).rewards.empty()) break;
    co_await WaitUntil(IsGoodMomentForPopup);
  }
}

void GameRewardService::ClaimRewardFlyUp(GameRewardData reward, Vec2 position,
                                         std::string placement) {
  // This reward never passes through OwedRewards::Add, which logs owed claims, so it is logged
  // here, before placement is moved away.
  LogClaim(placement, {&reward, 1});
  IRewardFlyUpContainer::Service().ClaimRewardFlyUp(reward, position, std::move(placement), 1);
}

Task<> GameRewardService::ClaimRewardFlyUp(std::vector<GameRewardData> rewards, Vec2 position,
                                           std::string placement) {
  return IRewardFlyUpContainer::Service().ClaimRewardFlyUp(std::move(rewards), position,
                                                           std::move(placement));
}

Task<> GameRewardService::ClaimRewardFlyUp(OwedId owed, Vec2 position) {
  return IRewardFlyUpContainer::Service().ClaimRewardFlyUp(owed, position);
}

void GameRewardService::CollectRewardData(GameRewardData data, Vec2 position,
                                          std::string placement) {
  LogClaim(placement, {&data, 1});
  // Grants within this call; the position matters only for coins, which fly from it.
  GrantReward(data, placement, {.coinsFlyFrom = position});
}

Task<> GameRewardService::OfferWhatWasLeft() {
  // This list is filled only in the constructor of OwedRewards, so iterating over it across the
  // waits is sound even while batches are added or struck off.
  for (const OwedId owed : OwedRewards::Service().LeftFromEarlierRuns()) {
    co_await WaitUntil(IsGoodMomentForPopup);
    // Only starts the offer and does not wait for the collection; the next pass checks again
    // whether the popup container is busy.
    ClaimReward(owed);
  }
}

}  // namespace boltara
