#pragma once

#include "framework/prefs/vprefs.h"

namespace boltara {

// The developer's switches of the daily challenge. Production code reads them only here, anew at
// every use, so that the console can flip them while the game runs.
class CheatDailyChallenge {
 public:
  static constexpr const char* kPrefKey = "DailyChallenge_Cheat";

  static bool IsCheatEnable() { return PrefsBool(kPrefKey).Value(); }
  static void SetCheatEnable(bool value) { PrefsBool(kPrefKey).SetValue(value); }
};

}  // namespace boltara
