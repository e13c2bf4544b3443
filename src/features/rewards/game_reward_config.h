#pragma once

#include <map>
#include <vector>

#include "contracts/game_reward_data.h"
#include "engine/assets/named_assets_json.h"
#include "engine/json/json_limits.h"
#include "framework/config/game_config.h"

namespace boltara {

struct GameRewardItemConfig {
  ERewardType type = ERewardType::NONE;
  Sprite icon;
};
BOOST_DESCRIBE_STRUCT(GameRewardItemConfig, (), (type, icon))

class IGameRewardSetting {
 public:
  virtual ~IGameRewardSetting() = default;
  // Throws std::out_of_range for a kind without an entry.
  virtual const GameRewardItemConfig& GetItemConfig(ERewardType rewardType) const = 0;
};

// The icon of each kind of reward. A kind that is not listed can be neither shown nor granted.
class GameRewardConfig final : public GameConfig, public IGameRewardSetting {
 public:
  static constexpr const char* CONFIG_NAME = "GameRewardConfig";

  const GameRewardItemConfig& GetItemConfig(ERewardType rewardType) const override;

  // Of two entries for one kind, the later holds.
  std::vector<GameRewardItemConfig> itemConfigs;

 protected:
  void OnLoaded() override;

 private:
  std::map<ERewardType, GameRewardItemConfig> _byType;
};
BOOST_DESCRIBE_STRUCT(GameRewardConfig, (), (itemConfigs))

// Every kind can be granted, and a grant looks its kind up.
void CheckLimits(const GameRewardConfig& config);

namespace GameRewardExtension {
const GameRewardItemConfig& ConvertToRewardItemConfig(ERewardType rewardType);
}

}  // namespace boltara
