#pragma once

#include "engine/core/math.h"
#include "engine/task/task.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/services.h"

namespace boltara {

// The coins of a won level. They are saved as unclaimed along with the win, so that closing the app
// on the win popup does not lose them.
class WinCoins : public IService<WinCoins> {
 public:
  static constexpr int BASE_COINS = 10;
  static constexpr const char* kPlacement = "end_game";

  static int For(bool isHardLevel) { return isHardLevel ? 2 * BASE_COINS : BASE_COINS; }

  void Earn(bool isHardLevel) { _unclaimed.SetValue(For(isHardLevel)); }
  // Stores what the player has made of them, and flies it from a point to the counter.
  Task<> Collect(int coins, Vec2 from);
  void PayWhatWasLeft();

 private:
  PrefsInt _unclaimed{"unclaimed_win_coins"};
};

}  // namespace boltara
