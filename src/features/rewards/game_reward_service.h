/*
 * Hands out rewards for the rest of the game, either at once or as a debt that survives a restart.
 * For a debt, call Owe first and pass the id it returns to a claim.
 */
#pragma once

#include "contracts/game_rewards.h"
#include "engine/scene/component.h"

namespace boltara {

class GameRewardService final : public Component, public IGameRewardService {
 public:
  using IGameRewardService::ClaimReward;

  void ClaimRewardFlyUp(GameRewardData reward, Vec2 position, std::string placement) override;
  Task<> ClaimRewardFlyUp(std::vector<GameRewardData> rewards, Vec2 position,
                          std::string placement) override;
  void CollectRewardData(GameRewardData data, Vec2 position, std::string placement) override;

  OwedId Owe(std::string title, std::vector<GameRewardData> rewards,
             std::string placement) override;
  void ClaimReward(OwedId owed) override;
  Task<> ClaimRewardFlyUp(OwedId owed, Vec2 position) override;

 protected:
  // The offers run as a task, so starting the component does not wait for the player.
  void OnStart() override { Run(OfferWhatWasLeft()); }

 private:
  Task<> OfferUntilCollected(OwedId owed);
  Task<> OfferWhatWasLeft();
};

}  // namespace boltara
