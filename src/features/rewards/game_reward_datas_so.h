#pragma once

#include <string>
#include <vector>

#include "contracts/game_rewards.h"
#include "framework/config/game_config.h"

namespace boltara {

// A bundle as an asset. A subclass may work its list out.
class GameRewardDatasSO : public GameConfig, public IGameRewardDatas {
 public:
  std::string Title() const override { return title; }
  std::vector<GameRewardData> Rewards() const override { return rewards; }
  std::string Placement() const override { return placement; }

  std::string title;
  std::string placement;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(GameRewardDatasSO, (), (title, placement, rewards))

}  // namespace boltara
