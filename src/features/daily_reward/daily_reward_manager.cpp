#include "features/daily_reward/daily_reward_manager.h"

#include "features/clock/time_detector.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::DailyReward {

void DailyRewardManager::Init(IDailyRewardActiveCondition& condition,
                              ILevelPersistentDataService& levels) {
  _condition = &condition;
  _levels = &levels;
}

bool DailyRewardManager::IsActive() const {
  return _condition->CanActivate() && _data.RuntimeValue().isActive;
}

void DailyRewardManager::OnStart() {
  _data.Init();
  if (IsActive()) return InitDailyReward();
  CheckActive();
  _levels->RegisterOnLevelChanged(*this, [this](int) { CheckActive(); });
}

void DailyRewardManager::CheckActive() {
  if (!_condition->CanActivate() || _levels->GetCurrentLevel() < LevelActive) return;
  _data.SetIsActive(true);
  InitDailyReward();
}

void DailyRewardManager::InitDailyReward() {
  if (std::exchange(_initialized, true)) return;
  CheckDailyReward();
  TimeDetector::NewDay().Subscribe(*this, [this] { CheckDailyReward(); });
}

// One day on for any later date, however many have passed; nothing when the clock went back.
void DailyRewardManager::CheckDailyReward() {
  const DateTime today = DateTimeExtension::LocalTime().Date();
  if (today <= _data.RuntimeValue().lastClaimDate.Date()) return;
  // A stored day outside the cycle starts it again.
  const int stored = CurrentDay();
  _data.SetCurrentDay(stored >= 0 && stored < kDays ? stored + 1 : 1);
  _data.SetIsClaimToday(false);
  _data.SetLastClaimDate(today);
}

}  // namespace boltara::DailyReward
