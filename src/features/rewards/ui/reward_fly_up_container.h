#pragma once

#include <string>
#include <vector>

#include "contracts/game_rewards.h"
#include "features/rewards/ui/game_reward_item.h"
#include "framework/pools/base_pool.h"

namespace boltara {

// Grants rewards with a floating icon at a world position.
class IRewardFlyUpContainer : public IService<IRewardFlyUpContainer> {
 public:
  // Small icons, one after another, whatever becomes of the task. The rest is owed meanwhile.
  virtual Task<> ClaimRewardFlyUp(std::vector<GameRewardData> rewards, Vec2 position,
                                  std::string placement) = 0;
  virtual Task<> ClaimRewardFlyUp(OwedId owed, Vec2 position) = 0;
  virtual void ClaimRewardFlyUp(GameRewardData reward, Vec2 position, std::string placement,
                                float size) = 0;
  // One reward of an owed batch, for a caller that places and times the icons itself.
  virtual void ClaimRewardFlyUp(OwedId owed, GameRewardData reward, Vec2 position) = 0;
};

class RewardFlyUpContainer final : public BasePool<GameRewardItemFlyUp>,
                                   public IRewardFlyUpContainer {
 public:
  RewardFlyUpContainer();

  Task<> ClaimRewardFlyUp(std::vector<GameRewardData> rewards, Vec2 position,
                          std::string placement) override;
  Task<> ClaimRewardFlyUp(OwedId owed, Vec2 position) override;
  void ClaimRewardFlyUp(GameRewardData reward, Vec2 position, std::string placement,
                        float size) override;
  void ClaimRewardFlyUp(OwedId owed, GameRewardData reward, Vec2 position) override;

 private:
  Task<> FlyBatch(OwedId owed, Vec2 position);
  void SpawnItem(GameRewardData reward, Vec2 position, std::string placement, float size,
                 OwedId owed);
};

}  // namespace boltara
