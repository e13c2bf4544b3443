/*
 * Indexes the listed items by kind once they are loaded, and serves every lookup from that index.
 * A lookup made before OnLoaded therefore throws, whatever itemConfigs holds.
 */
#include "features/rewards/game_reward_config.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/services/services.h"

namespace boltara {

const GameRewardItemConfig& GameRewardConfig::GetItemConfig(ERewardType rewardType) const {
  const auto found = _byType.find(rewardType);
  if (found == _byType.end()) {
    throw std::out_of_range(
        fmt::format("The key '{}' was not found in {}", EnumName(rewardType), CONFIG_NAME));
  }
  // A reference into the map, so it must not be kept beyond the config's life.
  return found->second;
}

void CheckLimits(const GameRewardConfig& config) {
  limits::EntryForEach("itemConfigs", config.itemConfigs, &GameRewardItemConfig::type,
                       EnumValues<ERewardType>());
}

void GameRewardConfig::OnLoaded() {
  // Assigning through the index overwrites an earlier entry, where emplace would keep it.
  for (const GameRewardItemConfig& item : itemConfigs) _byType[item.type] = item;
}

const GameRewardItemConfig& GameRewardExtension::ConvertToRewardItemConfig(ERewardType rewardType) {
  return Services::Get<IGameRewardSetting>().GetItemConfig(rewardType);
}

}  // namespace boltara
