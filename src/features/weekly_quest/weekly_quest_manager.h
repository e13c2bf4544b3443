/*
 * Declares the component behind IWeeklyQuestService, which joins the saved record, the week's
 * quest list and the point signal. Reads and collections go straight to the record, while progress
 * is checked against the list in the source file.
 */
#pragma once

#include <vector>

#include "contracts/coins.h"
#include "contracts/level_data.h"
#include "contracts/weekly_quest.h"
#include "engine/scene/component.h"
#include "features/weekly_quest/weekly_quest_config.h"
#include "features/weekly_quest/weekly_quest_data.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara::WeeklyQuest {

class WeeklyQuestManager final
    : public Component,
      public IWeeklyQuestService,
      public Needs<IWeeklyQuestConfig, ILevelPersistentDataService, ICoinService*> {
 public:
  // Has to run before OnStart, which uses the level service without a null check.
  void Init(IWeeklyQuestConfig& config, ILevelPersistentDataService& levels,
            ICoinService* coins) override;

  bool CanNoti() const override;
  // Returns a copy, so a caller's list survives the weekly refill.
  std::vector<WeeklyQuest_QuestConfig> GetQuestList() const override { return questList; }
  bool IsActive() const override;
  TimeSpan TimeLeft() const override;
  // Not const, because reading a type that has no record yet adds a zero one.
  int GetQuestProgress(EWeeklyQuestQuestType type) override;
  void AddQuestProgress(EWeeklyQuestQuestType type, int amount) override;
  bool IsCollected(EWeeklyQuestQuestType type) override;
  bool IsQuestRewardable(EWeeklyQuestQuestType type) override;
  int GetCurrentPoint() const override { return _data.CurrentPoint(); }
  void AddPointAmount(int point) override;
  void AddPointAmountWithoutNoti(int point) override;
  // Raises the signal alone; it pairs with AddPointAmountWithoutNoti for callers that add points
  // first and announce them later.
  void NotiPointChange() override { _onPointChange.Raise(); }
  Subscription RegisterOnPointChange(const Object& owner, Action listener) override {
    return _onPointChange.Subscribe(owner, std::move(listener));
  }
  void CollectQuestReward(EWeeklyQuestQuestType type) override { _data.CollectQuest(type); }
  const std::vector<WeeklyQuest_ChestConfig>& GetChestList() const override;
  bool IsChestCollected(int chestId) const override { return _data.IsCollectedChest(chestId); }
  void CollectChest(int chestId) override;
  bool IsCompletedAllQuest() override;

  void SetQuestProgress(EWeeklyQuestQuestType type, int amount);

 protected:
  void OnStart() override;

 private:
  const WeeklyQuest_QuestConfig* Quest(EWeeklyQuestQuestType type) const;
  void InitEvent();
  void CheckResetEvent();
  void ResetEvent();
  void InitQuestList();
  void ListenGameCallback();
  void CheckLogin();

  IWeeklyQuestConfig* _config = nullptr;
  ILevelPersistentDataService* _levels = nullptr;
  // Null when there is no coin service; the coin listener is then not registered.
  ICoinService* _coins = nullptr;
  WeeklyQuest_SaveData _data;
  // This week's quests, in the order of the list.
  std::vector<WeeklyQuest_QuestConfig> questList;
  // Counts resets and selects the week's quests from the config.
  PrefsInt _weekIndex{"weekly_quest_week_index"};
  // The week of the last reset; a difference from the current week triggers the next one.
  PrefsInt _thisWeek{"weekly_quest_this_week"};
  bool _initialized = false;
  // Held only while the player is below the unlock level.
  Subscription _waitForUnlock;
  Signal<> _onPointChange;
};

}  // namespace boltara::WeeklyQuest
