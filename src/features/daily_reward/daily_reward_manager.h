#pragma once

#include "contracts/daily_reward.h"
#include "contracts/level_data.h"
#include "contracts/monetisation.h"
#include "contracts/notifications.h"
#include "engine/scene/component.h"
#include "features/daily_reward/daily_reward_data.h"
#include "framework/services/needs.h"

namespace boltara::DailyReward {

// Switches the reward on past level 10 where the parameter set allows it, then moves the cycle on
// by one day at the start and at each new local date.
class DailyRewardManager final
    : public Component,
      public IDailyRewardService,
      public INotificationCondition,
      public Needs<IDailyRewardActiveCondition, ILevelPersistentDataService> {
 public:
  static constexpr int LevelActive = 11;
  static constexpr int kDays = 7;

  void Init(IDailyRewardActiveCondition& condition, ILevelPersistentDataService& levels) override;

  bool IsActive() const override;
  bool IsClaimToday() const override { return _data.RuntimeValue().isClaimToday; }
  void SetIsClaimToday(bool value) override { _data.SetIsClaimToday(value); }
  int CurrentDay() const override { return _data.RuntimeValue().currentDay; }
  void SetCurrentDay(int value) override { _data.SetCurrentDay(value); }

  bool CanNoti() const override { return !IsClaimToday(); }

 protected:
  void OnStart() override;

 private:
  void CheckActive();
  void InitDailyReward();
  void CheckDailyReward();

  IDailyRewardActiveCondition* _condition = nullptr;
  ILevelPersistentDataService* _levels = nullptr;
  DailyReward_SaveData _data;
  bool _initialized = false;
};

}  // namespace boltara::DailyReward
