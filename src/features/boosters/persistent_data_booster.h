#pragma once

#include "contracts/boosters.h"
#include "framework/prefs/saved_count.h"
#include "framework/prefs/vprefs_suffixes.h"

namespace boltara {

using PrefsBoosterAmount = VPrefsSuffixes<eBoosterType, int>;
using PrefsBoosterUnlock = VPrefsSuffixes<eBoosterType, bool>;

// The saved stock of boosters, and which of them the player has been shown. A stock reads and adds
// up as a count, whatever the save holds.
class PersistentDataBooster : public Object, public IBoosterPersistentData {
 public:
  int GetBoosterAmount(eBoosterType type) const override;
  void AddBoosterAmount(eBoosterType type, int value, const std::string& placement) override;
  bool IsBoosterUnlocked(eBoosterType type) const override;
  void SetBoosterUnlock(eBoosterType type, bool value) override { _unlocks.SetValue(type, value); }
  int TotalBooster() const override;
  Signal<eBoosterType, int>& OnBoosterAmountChanged() override { return _amounts.OnValueChange; }

 private:
  PrefsBoosterAmount _amounts{"booster_amount"};
  PrefsBoosterUnlock _unlocks{"booster_unlock"};
};

}  // namespace boltara
