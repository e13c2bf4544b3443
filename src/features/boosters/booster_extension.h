/*
 * Lets callers read a booster's config and read or change its stock and unlock flag without naming
 * the service behind each call; nothing is kept here.
 */
#pragma once

#include "contracts/boosters.h"
#include "features/boosters/game_booster_config.h"

namespace boltara::BoosterExtension {

// Throws std::out_of_range when the asset has no entry for the kind.
inline const BoosterConfig& GetConfig(eBoosterType type) {
  return Services::Get<GameBoosterConfig>().GetBoosterConfig(type);
}

inline int GetBoosterAmount(eBoosterType type) {
  return IBoosterPersistentData::Service().GetBoosterAmount(type);
}

inline void AddBoosterAmount(eBoosterType type, int value, const std::string& placement) {
  IBoosterPersistentData::Service().AddBoosterAmount(type, value, placement);
}

inline bool IsBoosterUnlocked(eBoosterType type) {
  return IBoosterPersistentData::Service().IsBoosterUnlocked(type);
}

inline void SetBoosterUnlock(eBoosterType type, bool value) {
  IBoosterPersistentData::Service().SetBoosterUnlock(type, value);
}

}  // namespace boltara::BoosterExtension
