#pragma once

#include <vector>

#include "contracts/game_reward_data.h"
#include "engine/core/date_time.h"
#include "engine/json/json.h"
#include "framework/config/game_config.h"
#include "framework/prefs/save_data.h"

namespace boltara::DailyReward {

struct DailyReward_SaveDataEntity {
  // Switched on for this player; the game never switches it off.
  bool isActive = false;
  // The local date on which the cycle last moved on, whatever its name says.
  DateTime lastClaimDate;
  bool isClaimToday = false;
  // 1 to 7; 0 until the first move.
  int currentDay = 0;
};
BOOST_DESCRIBE_STRUCT(DailyReward_SaveDataEntity, (),
                      (isActive, lastClaimDate, isClaimToday, currentDay))

// The record under "daily_reward_save_data"; each change is saved at once.
class DailyReward_SaveData final : public SaveData<DailyReward_SaveDataEntity> {
 public:
  DailyReward_SaveData() : SaveData("daily_reward_save_data") {}

  void SetIsActive(bool value) { Change(&DailyReward_SaveDataEntity::isActive, value); }
  void SetIsClaimToday(bool value) { Change(&DailyReward_SaveDataEntity::isClaimToday, value); }
  void SetCurrentDay(int value) { Change(&DailyReward_SaveDataEntity::currentDay, value); }
  void SetLastClaimDate(DateTime value) {
    Change(&DailyReward_SaveDataEntity::lastClaimDate, value);
  }

 private:
  template <class T>
  void Change(T DailyReward_SaveDataEntity::* field, T value) {
    RuntimeValue().*field = value;
    Save();
  }
};

// One day of the cycle.
struct DailyRewardDay {
  int day = 1;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(DailyRewardDay, (), (day, rewards))

// The seven days, in order.
struct DailyRewardConfig final : GameConfig {
  static constexpr const char* CONFIG_NAME = "DailyRewardConfig";

  std::vector<DailyRewardDay> days;

 protected:
  // The popup draws the last day apart from the others, so it needs one.
  void OnLoaded() override {
    if (days.empty()) throw JsonError("days: the list is empty");
  }
};
BOOST_DESCRIBE_STRUCT(DailyRewardConfig, (), (days))

}  // namespace boltara::DailyReward
