/*
 * Keeps the week's saved progress: points, quests, collected chests and the Monday it began.
 * Setters change the runtime value and save at once.
 */
#include "features/weekly_quest/weekly_quest_data.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::WeeklyQuest {

WeeklyQuest_SaveDataEntity WeeklyQuest_SaveData::Fresh() {
  const DateTime today = DateTimeExtension::LocalTime().Date();
  // Days since Monday, with Sunday as 0: Monday gives 7 % 7 = 0, Thursday 10 % 7 = 3 and Sunday 6.
  const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
  return {.TimeActiveEvent = today.AddDays(-sinceMonday)};
}

void WeeklyQuest_SaveData::Init() {
  // Asked before the base Init, so the answer does not depend on what that does with the key.
  const bool stored = VPrefs<WeeklyQuest_SaveDataEntity>(Key()).HasKey();
  SaveData::Init();
  if (!stored) RuntimeValue() = Fresh();
}

void WeeklyQuest_SaveData::SetCurrentPoint(int value) {
  RuntimeValue().CurrentPoint = value;
  Save();
}

void WeeklyQuest_SaveData::SetLastDayActive(int value) {
  RuntimeValue().LastDayActive = value;
  Save();
}

// Adds and saves a blank entry when the type is new. That may move the vector, so don't hold an
// earlier reference across this call.
QuestSaveData& WeeklyQuest_SaveData::GetQuest(EWeeklyQuestQuestType type) {
  auto& quests = RuntimeValue().Quests;
  const auto found = std::ranges::find(quests, type, &QuestSaveData::Type);
  if (found != quests.end()) return *found;
  quests.push_back({.Type = type});
  Save();
  return quests.back();
}

// Unlike GetQuest, adds nothing and returns null for an unknown type.
const QuestSaveData* WeeklyQuest_SaveData::FindQuest(EWeeklyQuestQuestType type) const {
  const auto& quests = RuntimeValue().Quests;
  const auto found = std::ranges::find(quests, type, &QuestSaveData::Type);
  return found == quests.end() ? nullptr : &*found;
}

bool WeeklyQuest_SaveData::IsCollectedChest(int chestId) const {
  return std::ranges::find(RuntimeValue().CollectedChests, chestId) !=
         RuntimeValue().CollectedChests.end();
}

void WeeklyQuest_SaveData::CollectChest(int chestId) {
  RuntimeValue().CollectedChests.push_back(chestId);
  Save();
}

void WeeklyQuest_SaveData::CollectQuest(EWeeklyQuestQuestType type) {
  GetQuest(type).IsCollected = true;
  Save();
}

void WeeklyQuest_SaveData::SetQuestProgress(EWeeklyQuestQuestType type, int amount) {
  GetQuest(type).CurrentPoint = amount;
  Save();
}

void WeeklyQuest_SaveData::AddQuestProgress(EWeeklyQuestQuestType type, int amount, int max) {
  QuestSaveData& quest = GetQuest(type);
  // With a max of 10, 8 plus 5 stays at 10. A negative max counts as 0, since clamp needs its low
  // bound not above the high one.
  quest.CurrentPoint = std::clamp(SaturatedSum(quest.CurrentPoint, amount), 0, std::max(max, 0));
  Save();
}

void WeeklyQuest_SaveData::Reset() {
  RuntimeValue() = Fresh();
  Save();
}

}  // namespace boltara::WeeklyQuest
