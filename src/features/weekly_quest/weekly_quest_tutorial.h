/*
 * Answers whether the board's tutorial and first popup are still due, from two saved flags and the
 * player's current level.
 */
#pragma once

#include "contracts/level_data.h"
#include "contracts/weekly_quest.h"
#include "framework/prefs/vprefs.h"

namespace boltara::WeeklyQuest {

// The two first-time flags of the board, for a player on its unlock level.
class WeeklyQuestTutorial final : public IWeeklyQuestTutorialService {
 public:
  bool CanShowTutorial() const override { return !_showedTutorial.Value() && IsOnUnlockLevel(); }
  void SetShowedTutorial() override { _showedTutorial.SetValue(true); }
  bool IsFirstTimeShowPopup() const override {
    return !_showedFirstPopup.Value() && IsOnUnlockLevel();
  }
  void SetShowedFirstTimePopup() override { _showedFirstPopup.SetValue(true); }

 private:
  // The test is equality, so a player who is already past the unlock level gets neither, even with
  // both flags unset.
  static bool IsOnUnlockLevel() {
    return ILevelPersistentDataService::Service().GetCurrentLevel() ==
           IWeeklyQuestService::LevelUnlock;
  }

  PrefsBool _showedTutorial{"weekly_quest_is_showed_tutorial"};
  PrefsBool _showedFirstPopup{"weekly_quest_is_showed_first_time_popup"};
};

}  // namespace boltara::WeeklyQuest
