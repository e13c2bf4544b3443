/*
 * Turns the loaded booster list into a lookup by kind. OnLoaded fills the map that
 * GetBoosterConfig searches, so before it has run every lookup throws. Prices are not in the list
 * itself but are read by name from their own assets.
 */
#include "features/boosters/game_booster_config.h"

#include "engine/assets/named_assets_json.h"
#include "engine/core/enum_name.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

int BoosterConfig::BoosterPrice() const {
  return Configs::Get<ScriptableInt>(boosterPriceVar).Value();
}

void GameBoosterConfig::Declare() {
  Configs::Declare<GameBoosterConfig>(std::string("Boltara/") + CONFIG_NAME);
}

void GameBoosterConfig::OnLoaded() {
  for (const BoosterConfig& config : boosterConfig) {
    // emplace keeps the entry that is there already and returns false, so a second Drill entry
    // throws here and is not silently dropped.
    if (!_boosterConfigDict.emplace(config.boosterType, config).second) {
      throw std::invalid_argument("Booster listed twice: " + EnumName(config.boosterType));
    }
  }
}

const BoosterConfig& GameBoosterConfig::GetBoosterConfig(eBoosterType boosterType) const {
  const auto found = _boosterConfigDict.find(boosterType);
  if (found == _boosterConfigDict.end()) {
    throw std::out_of_range("No config for booster " + EnumName(boosterType));
  }
  // Refers to the map's own copy, not to the element of boosterConfig.
  return found->second;
}

}  // namespace boltara
