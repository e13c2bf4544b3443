#pragma once

#include <map>
#include <string>
#include <vector>
#include "board/config/boltara_config.h"
#include "contracts/booster_types.h"
#include "engine/canvas/sprite.h"

namespace boltara {

struct BoosterConfig {
  // In coins, before the price rate.
  int BoosterPrice() const;

  eBoosterType boosterType = eBoosterType::None;
  std::string boosterName, boosterUnlockTitle, boosterDescription;
  // The name of the value asset that holds the price.
  std::string boosterPriceVar;
  int levelUnlock = 0;
  Sprite sprIcon, sprUnlocked;
};
BOOST_DESCRIBE_STRUCT(BoosterConfig, (),
                      (boosterType, boosterName, boosterUnlockTitle, boosterDescription,
                       boosterPriceVar, levelUnlock, sprIcon, sprUnlocked))

class GameBoosterConfig : public BoltaraConfig {
 public:
  static constexpr const char* CONFIG_NAME = "GameBoosterConfig";

  // Makes the asset a service.
  static void Declare();

  // Throws std::out_of_range for a kind that the asset lacks.
  const BoosterConfig& GetBoosterConfig(eBoosterType boosterType) const;

  std::vector<BoosterConfig> boosterConfig;

 protected:
  void OnLoaded() override;

 private:
  std::map<eBoosterType, BoosterConfig> _boosterConfigDict;
};
BOOST_DESCRIBE_STRUCT(GameBoosterConfig, (), (boosterConfig))

}  // namespace boltara
