/*
 * Decides when a month starts, what a win adds and when the next day opens. At start the record is
 * loaded, the signals are connected, and the month is checked before the won day. A win records
 * the day, adds its points and then starts the countdown, whose ticks and end are passed on to
 * listeners. Chest targets come from one of two tables, chosen by the script type.
 */
#include "features/daily_challenge/daily_challenge_manager.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "contracts/daily_challenge.h"
#include "contracts/profile.h"
#include "contracts/tracking.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::DailyChallenge {
namespace {

DateTime LocalNow() { return DateTimeExtension::LocalTime(); }

std::string MonthName(DateTime date) {
  std::string name = date.ToString("MMMM");
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
  return name;
}

}  // namespace

void DailyChallengeManager::Init(ILevelPersistentDataService& levels, IDailyChallengeConfig& config,
                                 IDailyChallengeScript& script, IUpdateListenerService& updates) {
  _levels = &levels;
  _config = &config;
  _script = &script;
  _updates = &updates;
}

void DailyChallengeManager::OnStart() {
  _data.Init();
  _levelChanged = _levels->RegisterOnLevelChanged(*this, [this](int) {
    // Once a month has been started, level changes no longer matter; a later month begins only
    // through the check in OnStart.
    if (!IsActive()) OnCheckActiveEvent();
  });
  _countdown.onUpdateTime.Subscribe(*this, [this](int seconds) {
    timeRemain = seconds;
    onUpdateTimeWaitNextDay.Raise(seconds);
  });
  _countdown.onEnd.Subscribe(*this, [this] { onNewDay.Raise(); });
  // The month comes first: its start clears the won days, so a win on the 5th of last month cannot
  // pass for one on the 5th of this month.
  OnCheckActiveEvent();
  OnCheckNextDay();
}

bool DailyChallengeManager::IsEnable() const {
  return (remote && remote->Value()) || DailyChallengeCheatSwitch::IsCheatEnable();
}

void DailyChallengeManager::OnCheckActiveEvent() {
  if (!IsEnable()) return;
  if (!_data.OnCheckStartEvent(_levels->GetCurrentLevel(), LevelUnlock, LocalNow())) return;
  _data.StartEvent(LocalNow());
  // Raised after the record is saved, so listeners read the new month.
  onStart.Raise();
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventEligibleJoinEvent(DailyChallengeConst::DailyChallengeEventName);
}

bool DailyChallengeManager::IsWinToday() const { return _data.IsWinToday(LocalNow()); }

const std::vector<DailyChallengeMileStone>& DailyChallengeManager::MileStones() const {
  return _config->GetMileStones(_script->GetScriptType() == DailyChallengeScript::Script_1);
}

int DailyChallengeManager::TotalDayInMonth() const {
  // The month is 0 until the first start.
  if (Month() < 1 || Month() > 12) return 0;
  return DateTime::DaysInMonth(Year(), Month());
}

std::string DailyChallengeManager::GetMonthAndDay() const {
  const DateTime now = LocalNow();
  return fmt::format("{} {}", MonthName(now), now.Day());
}

std::string DailyChallengeManager::GetMonthAndYear() const {
  const DateTime now = LocalNow();
  return fmt::format("{} {}", MonthName(now), now.Year());
}

bool DailyChallengeManager::IsToDay(int day) const {
  const DateTime now = LocalNow();
  return day == now.Day() && now.Month() == Month() && now.Year() == Year();
}

int DailyChallengeManager::ScoreTarget() const {
  const auto& milestones = MileStones();
  if (milestones.empty()) return 0;
  // With all five chests of a table claimed, index 5 is held at 4, so the last target stays.
  const int index = std::clamp(ChestIndex(), 0, static_cast<int>(milestones.size()) - 1);
  return milestones[index].score;
}

float DailyChallengeManager::GetProgress() const {
  const auto& milestones = MileStones();
  if (milestones.empty()) return 1;
  const int index = std::clamp(ChestIndex(), 0, static_cast<int>(milestones.size()) - 1);
  // Progress is measured from the previous chest: with targets 10 and 20, one chest claimed and 15
  // points shown, it is (15 - 10) / (20 - 10) = 0.5. Equal targets count as full, which avoids a
  // division by zero.
  const int previous = index >= 1 ? milestones[index - 1].score : 0;
  const int target = ScoreTarget();
  if (target == previous) return 1;
  return std::min(
      static_cast<float>(ScoreClaimed() - previous) / static_cast<float>(target - previous), 1.0f);
}

void DailyChallengeManager::OnAddScore(int score) {
  if (ChestIndex() < chestMax) _data.OnAddScore(score);
}

void DailyChallengeManager::OnUpChestIndex() {
  _data.OnUpChestIndex();
  if (IsFinish()) IProfileDailyChallengeCompleted::Service().OnUpDailyChallengeCompleted();
}

// The win counts for the local day on which it ends.
void DailyChallengeManager::OnWinToDay(int points) {
  // The day must be recorded first, since OnCheckNextDay starts nothing unless today is won.
  _data.OnAddDayWin(LocalNow().Day());
  OnAddScore(points);
  OnCheckNextDay();
}

void DailyChallengeManager::OnCheckNextDay() {
  if (!IsActive() || !IsWinToday()) return;
  // A second win on the same day must not start a second countdown beside the first.
  if (_countdown.IsRunning()) return;
  // Set before the first SecondsToNextDay, which returns 0 on any date but this one.
  _wonDate = LocalNow().Date();
  timeRemain = SecondsToNextDay();
  _countdown.Start(*_updates, [this] { return SecondsToNextDay(); });
}

// Whole seconds, but never 0 while the won day lasts: the last second before midnight still
// belongs to it, and Play would stay disabled after the new-day notice.
int DailyChallengeManager::SecondsToNextDay() const {
  const DateTime now = LocalNow();
  if (now.Date() != _wonDate) return 0;
  const DateTime midnight = now.Date().AddDays(1);
  // Subtracting in UTC gives the true wait when the clocks change and the local day lasts, say, 23
  // or 25 hours.
  const double seconds = (midnight.ToUniversalTime() - now.ToUniversalTime()).TotalSeconds();
  return std::max(static_cast<int>(seconds), 1);
}

}  // namespace boltara::DailyChallenge
