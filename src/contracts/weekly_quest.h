#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "contracts/game_reward_data.h"
#include "engine/canvas/sprite.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// The number in a name is only a name: a quest's target is its configured amount.
enum class EWeeklyQuestQuestType {
  Online60Minutes = 0,
  UseDrill3Time = 1,
  Login3Day = 2,
  Spend300Coin = 3,
  Complete25Levels = 4,
  UseBroom30Time = 5,
  UseMagnet30Time = 6,
  UseHammer30Time = 7,
  AddBox50Times = 8,
};
BOOST_DESCRIBE_ENUM(EWeeklyQuestQuestType, Online60Minutes, UseDrill3Time, Login3Day, Spend300Coin,
                    Complete25Levels, UseBroom30Time, UseMagnet30Time, UseHammer30Time,
                    AddBox50Times)

struct WeeklyQuest_QuestConfig {
  EWeeklyQuestQuestType type = EWeeklyQuestQuestType::Online60Minutes;
  int amount = 1;
  // Stars, on collection.
  int point = 0;
  std::string description;
  Sprite sprIcon;
};
BOOST_DESCRIBE_STRUCT(WeeklyQuest_QuestConfig, (), (type, amount, point, description, sprIcon))

struct WeeklyQuest_ChestConfig {
  int chestId = 0;
  Sprite sprChest, sprCollected;
  int targetPoint = 0;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(WeeklyQuest_ChestConfig, (),
                      (chestId, sprChest, sprCollected, targetPoint, rewards))

// The weekly quest board: each local week the same quests and one booster quest that rotates.
// Finished quests are collected for stars, which fill a bar of 100 with chests along it.
class IWeeklyQuestService : public IService<IWeeklyQuestService> {
 public:
  static constexpr int LevelUnlock = 11;
  static constexpr int MaxPoint = 100;

  // The red dot: a finished quest or a reached chest waits.
  virtual bool CanNoti() const = 0;
  virtual std::vector<WeeklyQuest_QuestConfig> GetQuestList() const = 0;
  virtual bool IsActive() const = 0;
  // To the end of the UTC week.
  virtual TimeSpan TimeLeft() const = 0;
  virtual int GetQuestProgress(EWeeklyQuestQuestType type) = 0;
  virtual void AddQuestProgress(EWeeklyQuestQuestType type, int amount) = 0;
  virtual bool IsCollected(EWeeklyQuestQuestType type) = 0;
  virtual bool IsQuestRewardable(EWeeklyQuestQuestType type) = 0;
  virtual int GetCurrentPoint() const = 0;
  virtual void AddPointAmount(int point) = 0;
  virtual void AddPointAmountWithoutNoti(int point) = 0;
  virtual void NotiPointChange() = 0;
  virtual Subscription RegisterOnPointChange(const Object& owner, Action listener) = 0;
  // Marks it only; the board adds the stars.
  virtual void CollectQuestReward(EWeeklyQuestQuestType type) = 0;
  virtual const std::vector<WeeklyQuest_ChestConfig>& GetChestList() const = 0;
  virtual bool IsChestCollected(int chestId) const = 0;
  // Marks and reports it; the caller grants its rewards in the same frame.
  virtual void CollectChest(int chestId) = 0;
  virtual bool IsCompletedAllQuest() = 0;
};

class IWeeklyQuestTutorialService : public IService<IWeeklyQuestTutorialService> {
 public:
  virtual bool CanShowTutorial() const = 0;
  virtual void SetShowedTutorial() = 0;
  virtual bool IsFirstTimeShowPopup() const = 0;
  virtual void SetShowedFirstTimePopup() = 0;
};

}  // namespace boltara
