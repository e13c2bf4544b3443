#pragma once

#include <string>

#include "framework/config/scriptable_values.h"
#include "platform/preferences/preference_store.h"

namespace boltara::DailyChallenge {

// The challenge's remote switch. Besides the stored flag it reads a stored text, "True" or
// "False", as the test programs prepare it.
class ScriptableDailyChallenge final : public ScriptableBool {
 public:
  static constexpr const char* FILE_NAME = "scriptable_daily_challenge";
  static constexpr const char* kRemoteKey = "daily_challenge_enable";

 protected:
  void LoadPrefValue() override {
    const std::string text = Preferences().GetText(prefKey);
    SetValue(text == "1" || text == "True" || text == "true");
  }
};

}  // namespace boltara::DailyChallenge
