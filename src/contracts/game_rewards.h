#pragma once

#include <string>
#include <vector>

#include "contracts/game_reward_data.h"
#include "engine/core/math.h"
#include "engine/task/task.h"
#include "framework/services/services.h"

namespace boltara {

// A titled bundle of rewards.
class IGameRewardDatas {
 public:
  virtual ~IGameRewardDatas() = default;
  virtual std::string Title() const = 0;
  virtual std::vector<GameRewardData> Rewards() const = 0;
  virtual std::string Placement() const = 0;
};

// Names a batch of owed rewards, for this run only.
enum class OwedId { None };

// Hands rewards to the player. Call it in the frame that records the claim or consumes the
// purchase: what is not granted at once is saved as owed along with that frame, struck off in the
// frame that grants it, and offered again at the next start if the app closes in between.
class IGameRewardService : public IService<IGameRewardService> {
 public:
  // Opens the claim popup, which grants the rewards at Collect.
  void ClaimReward(std::string title, std::vector<GameRewardData> rewards, std::string placement) {
    ClaimReward(Owe(std::move(title), std::move(rewards), std::move(placement)));
  }
  void ClaimReward(const IGameRewardDatas& rewards) {
    ClaimReward(rewards.Title(), rewards.Rewards(), rewards.Placement());
  }
  // Each reward is granted as its icon floats up from a world position.
  virtual void ClaimRewardFlyUp(GameRewardData reward, Vec2 position, std::string placement) = 0;
  virtual Task<> ClaimRewardFlyUp(std::vector<GameRewardData> rewards, Vec2 position,
                                  std::string placement) = 0;
  // Grants at once. Coins fly from the world position.
  virtual void CollectRewardData(GameRewardData data, Vec2 position, std::string placement) = 0;

  // For a claim that is recorded now and shown later, say after an animation: owe the rewards now,
  // and then hand the answer to one of the two below, or to reward cells of your own.
  virtual OwedId Owe(std::string title, std::vector<GameRewardData> rewards,
                     std::string placement) = 0;
  virtual void ClaimReward(OwedId owed) = 0;
  virtual Task<> ClaimRewardFlyUp(OwedId owed, Vec2 position) = 0;
};

}  // namespace boltara
