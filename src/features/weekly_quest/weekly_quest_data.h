#pragma once

#include <climits>
#include <vector>

#include "contracts/weekly_quest.h"
#include "framework/prefs/save_data.h"

namespace boltara::WeeklyQuest {

struct QuestSaveData {
  EWeeklyQuestQuestType Type = EWeeklyQuestQuestType::Online60Minutes;
  int CurrentPoint = 0;
  // Its stars have been taken.
  bool IsCollected = false;
};
BOOST_DESCRIBE_STRUCT(QuestSaveData, (), (Type, CurrentPoint, IsCollected))

struct WeeklyQuest_SaveDataEntity {
  // Monday 00:00 of the local week in which the record was made.
  DateTime TimeActiveEvent;
  // Day of the month of the last login check; the smallest int in a fresh record.
  int LastDayActive = INT_MIN;
  // Each quest touched this week, in the order of first touch.
  std::vector<QuestSaveData> Quests;
  int CurrentPoint = 0;
  std::vector<int> CollectedChests;
};
BOOST_DESCRIBE_STRUCT(WeeklyQuest_SaveDataEntity, (),
                      (TimeActiveEvent, LastDayActive, Quests, CurrentPoint, CollectedChests))

// The record under "weekly_quest_save_data"; every change is saved at once.
class WeeklyQuest_SaveData final : public SaveData<WeeklyQuest_SaveDataEntity> {
 public:
  WeeklyQuest_SaveData() : SaveData("weekly_quest_save_data") {}

  void Init() override;

  int CurrentPoint() const { return RuntimeValue().CurrentPoint; }
  void SetCurrentPoint(int value);
  int LastDayActive() const { return RuntimeValue().LastDayActive; }
  void SetLastDayActive(int value);
  // Adds a zero record for a new type.
  QuestSaveData& GetQuest(EWeeklyQuestQuestType type);
  // Null for a type not touched this week.
  const QuestSaveData* FindQuest(EWeeklyQuestQuestType type) const;
  int GetQuestProgress(EWeeklyQuestQuestType type) { return GetQuest(type).CurrentPoint; }
  bool IsQuestCollected(EWeeklyQuestQuestType type) { return GetQuest(type).IsCollected; }
  bool IsCollectedChest(int chestId) const;
  void CollectChest(int chestId);
  void CollectQuest(EWeeklyQuestQuestType type);
  void SetQuestProgress(EWeeklyQuestQuestType type, int amount);
  void AddQuestProgress(EWeeklyQuestQuestType type, int amount, int max);
  // A fresh record, saved.
  void Reset();

 private:
  static WeeklyQuest_SaveDataEntity Fresh();
};

}  // namespace boltara::WeeklyQuest
