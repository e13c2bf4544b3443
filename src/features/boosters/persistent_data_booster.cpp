/*
 * Stores the stock and the unlock flag of each booster in saved preferences. Changes to the stock
 * go through _amounts, whose signal is the one that OnBoosterAmountChanged hands out.
 */
#include "features/boosters/persistent_data_booster.h"

#include "contracts/booster_tracking.h"
#include "contracts/level_data.h"
#include "engine/core/saturate.h"
#include "features/boosters/booster_extension.h"

namespace boltara {

int PersistentDataBooster::GetBoosterAmount(eBoosterType type) const {
  return VPrefs<SavedCount>(_amounts.GetPrefKey(type)).Value();
}

void PersistentDataBooster::AddBoosterAmount(eBoosterType type, int value,
                                             const std::string& placement) {
  _amounts.SetValue(type, AddToCount(GetBoosterAmount(type), value));
  // Tracking is optional, and gets the requested change, not the new stock.
  if (auto* tracking = IBoosterTracking::TryGet()) {
    tracking->TrackBoosterQuantityChange(type, value, placement);
  }
}

bool PersistentDataBooster::IsBoosterUnlocked(eBoosterType type) const {
  // A saved level below 1 is played as level 1.
  const int level = std::max(ILevelPersistentDataService::Service().GetCurrentLevel(), 1);
  // With levelUnlock 5, level 6 counts as unlocked without a flag, while level 5 needs the flag
  // that the unlocker sets.
  return level > BoosterExtension::GetConfig(type).levelUnlock || _unlocks.GetValue(type);
}

int PersistentDataBooster::TotalBooster() const {
  int total = 0;
  for (const eBoosterType type : EnumValues<eBoosterType>()) {
    if (type != eBoosterType::None) total = SaturatedSum(total, GetBoosterAmount(type));
  }
  return total;
}

}  // namespace boltara
