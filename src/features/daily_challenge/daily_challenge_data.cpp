/*
 * Changes and queries the saved month. Starting one wipes the points, chests and won days of the
 * last, and the points still to be shown are kept in step with the score.
 */
#include "features/daily_challenge/daily_challenge_data.h"
#include "engine/core/saturate.h"

#include <algorithm>

namespace boltara::DailyChallenge {

bool DailyChallengeDataHandle::OnCheckStartEvent(int levelCurrent, int levelUnlock,
                                                 DateTime localNow) const {
  if (levelCurrent < levelUnlock) return false;
  // A fresh record holds month 0 and year 0, which match no date, so the first check at a
  // sufficient level starts a month. A clock set back to another month does so too.
  return localNow.Year() != Year() || localNow.Month() != Month();
}

void DailyChallengeDataHandle::StartEvent(DateTime localNow) {
  DailyChallengeData& data = RuntimeValue();
  data.isActive = true;
  data.score = 0;
  data.month = localNow.Month();
  data.year = localNow.Year();
  data.chestIndex = 0;
  data.isNewEvent = true;
  data.daysWin.clear();
  _scoreCache.Claim();
  Save();
}

void DailyChallengeDataHandle::OnAddDayWin(int day) {
  // A day entered twice would be counted twice by NumDaysWin.
  if (DayIsCompleted(day)) return;
  RuntimeValue().daysWin.push_back(day);
  Save();
}

void DailyChallengeDataHandle::OnAddScore(int score) {
  RuntimeValue().score = SaturatedSum(RuntimeValue().score, score);
  _scoreCache.Add(score);
  Save();
}

void DailyChallengeDataHandle::OnUpChestIndex() {
  RuntimeValue().chestIndex = SaturatedSum(ChestIndex(), 1);
  Save();
}

void DailyChallengeDataHandle::OnPassFirstPlayEvent() {
  RuntimeValue().isFirstPlayEvent = false;
  Save();
}

void DailyChallengeDataHandle::OnPassNewEvent() {
  RuntimeValue().isNewEvent = false;
  Save();
}

bool DailyChallengeDataHandle::DayIsCompleted(int day) const {
  return std::ranges::find(RuntimeValue().daysWin, day) != RuntimeValue().daysWin.end();
}

int DailyChallengeDataHandle::LastWinDay() const {
  const auto& days = RuntimeValue().daysWin;
  // 0 is no day of a month, so it can stand for none.
  return days.empty() ? 0 : days.back();
}

}  // namespace boltara::DailyChallenge
