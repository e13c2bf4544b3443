/*
 * Runs the weekly quest board from its unlock level on: it turns game events into quest progress,
 * keeps the points and chests, and starts a new record when the week changes. OnStart loads the
 * saved record, then either enters InitEvent at once or waits for a level change that reaches
 * LevelUnlock. InitEvent compares the stored week with the current one, fills the quest list and
 * only then subscribes to the game's signals. Progress is looked up in that list first, so a type
 * outside this week's quests changes nothing.
 */
#include "features/weekly_quest/weekly_quest_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/game_events.h"
#include "contracts/tracking.h"
#include "engine/core/saturate.h"
#include "features/clock/time_detector.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::WeeklyQuest {
namespace {

using enum EWeeklyQuestQuestType;

// Boosters outside these four give nullopt, and the booster listener then counts nothing.
std::optional<EWeeklyQuestQuestType> QuestOfBooster(eBoosterType booster) {
  switch (booster) {
    case eBoosterType::Drill:
      return UseDrill3Time;
    case eBoosterType::Hammer:
      return UseHammer30Time;
    case eBoosterType::Broom:
      return UseBroom30Time;
    case eBoosterType::Magnet:
      return UseMagnet30Time;
    default:
      return std::nullopt;
  }
}

}  // namespace

void WeeklyQuestManager::Init(IWeeklyQuestConfig& config, ILevelPersistentDataService& levels,
                              ICoinService* coins) {
  _config = &config;
  _levels = &levels;
  _coins = coins;
}

void WeeklyQuestManager::OnStart() {
  // Must come before InitEvent, whose week and login checks read and write this record.
  _data.Init();
  if (IsActive()) return InitEvent();
  _waitForUnlock = _levels->RegisterOnLevelChanged(*this, [this](int) {
    if (!IsActive()) return;
    _waitForUnlock.Cancel();
    InitEvent();
  });
}

bool WeeklyQuestManager::IsActive() const { return _levels->GetCurrentLevel() >= LevelUnlock; }

TimeSpan WeeklyQuestManager::TimeLeft() const { return DateTimeExtension::TimeToEndWeek(); }

void WeeklyQuestManager::InitEvent() {
  // The exchange sets the flag and returns its old value, so a second call leaves here.
  // Subscribing twice would count each event twice.
  if (std::exchange(_initialized, true)) return;
  CheckResetEvent();
  // A reset has already filled the list. It is still empty here when the stored week is the
  // current one.
  if (questList.empty()) InitQuestList();
  ListenGameCallback();
  // Needs the filled list, since SetQuestProgress drops a type that is missing from it.
  CheckLogin();
}

void WeeklyQuestManager::CheckResetEvent() {
  if (_thisWeek.Value() != TimeDetector::CurrentWeek()) ResetEvent();
}

void WeeklyQuestManager::ResetEvent() {
  _data.Reset();
  // Advanced before InitQuestList, which reads the index to pick the new week's quests. The sum
  // stops at the largest int instead of overflowing.
  _weekIndex.SetValue(SaturatedSum(_weekIndex.Value(), 1));
  InitQuestList();
  _thisWeek.SetValue(TimeDetector::CurrentWeek());
}

void WeeklyQuestManager::InitQuestList() {
  questList.clear();
  for (const WeeklyQuest_QuestConfig& quest : _config->GetQuestList(_weekIndex.Value())) {
    // A type given twice is a mistake in the tables; the first one stands.
    if (!Quest(quest.type)) questList.push_back(quest);
  }
}

void WeeklyQuestManager::ListenGameCallback() {
  TimeDetector::NewMinute().Subscribe(*this, [this] { AddQuestProgress(Online60Minutes, 1); });
  TimeDetector::NewDay().Subscribe(*this, [this] { CheckLogin(); });
  TimeDetector::NewWeek().Subscribe(*this, [this] { ResetEvent(); });
  if (_coins) {
    _coins->RegisterOnCoinChange(*this, [this](int delta, int) {
      // Spending arrives as a negative delta: -40 adds 40 to the quest, while a gain is skipped.
      if (delta < 0) AddQuestProgress(Spend300Coin, -delta);
    });
  }
  EventBus<GameFlowEvent>::Subscribe(*this, [this](const GameFlowEvent& event) {
    if (event.FlowType == GameFlowEvent::EFlowType::Win) AddQuestProgress(Complete25Levels, 1);
  });
  EventBus<UseBoosterEvent>::Subscribe(*this, [this](const UseBoosterEvent& event) {
    if (event.UsePlacement == EBoosterUsePlacement::tutorial) return;
    if (const auto quest = QuestOfBooster(event.BoosterType)) AddQuestProgress(*quest, 1);
  });
  EventBus<AddMoreBoxEvent>::Subscribe(*this, [this] { AddQuestProgress(AddBox50Times, 1); });
}

// Consecutive days count up, and any gap starts again at 1. Days are compared by their number in
// the month, so the 1st always starts again.
void WeeklyQuestManager::CheckLogin() {
  const int today = DateTimeExtension::LocalTime().Day();
  const int last = _data.LastDayActive();
  if (today != last) {
    // With last = 14 and today = 15 the count goes up; with last = 12 it is set to 1. A fresh
    // record's INT_MIN matches no yesterday, so it also starts at 1.
    if (last == today - 1) {
      AddQuestProgress(Login3Day, 1);
    } else {
      SetQuestProgress(Login3Day, 1);
    }
    _data.SetLastDayActive(today);
  } else if (GetQuestProgress(Login3Day) == 0) {
    // Covers a day that is already stored while the quest has no progress, as when the quest was
    // not listed at the earlier check.
    SetQuestProgress(Login3Day, 1);
  }
}

// The pointer leads into questList and is valid only until InitQuestList refills it. Null means
// the type is not among this week's quests.
const WeeklyQuest_QuestConfig* WeeklyQuestManager::Quest(EWeeklyQuestQuestType type) const {
  const auto found = std::ranges::find(questList, type, &WeeklyQuest_QuestConfig::type);
  return found == questList.end() ? nullptr : &*found;
}

int WeeklyQuestManager::GetQuestProgress(EWeeklyQuestQuestType type) {
  return _data.GetQuestProgress(type);
}

void WeeklyQuestManager::AddQuestProgress(EWeeklyQuestQuestType type, int amount) {
  // The quest's target goes along as the max for the saved progress.
  if (const auto* quest = Quest(type)) _data.AddQuestProgress(type, amount, quest->amount);
}

void WeeklyQuestManager::SetQuestProgress(EWeeklyQuestQuestType type, int amount) {
  if (Quest(type)) _data.SetQuestProgress(type, amount);
}

bool WeeklyQuestManager::IsCollected(EWeeklyQuestQuestType type) {
  return _data.IsQuestCollected(type);
}

bool WeeklyQuestManager::IsQuestRewardable(EWeeklyQuestQuestType type) {
  const auto* quest = Quest(type);
  return quest && GetQuestProgress(type) >= quest->amount;
}

bool WeeklyQuestManager::CanNoti() const {
  if (!IsActive()) return false;
  for (const WeeklyQuest_QuestConfig& quest : questList) {
    // FindQuest keeps this const and adds no record; a type without one counts as progress 0.
    const QuestSaveData* saved = _data.FindQuest(quest.type);
    const int progress = saved ? saved->CurrentPoint : 0;
    if (progress >= quest.amount && !(saved && saved->IsCollected)) return true;
  }
  return std::ranges::any_of(GetChestList(), [&](const WeeklyQuest_ChestConfig& chest) {
    return !IsChestCollected(chest.chestId) && GetCurrentPoint() >= chest.targetPoint;
  });
}

void WeeklyQuestManager::AddPointAmount(int point) {
  AddPointAmountWithoutNoti(point);
  NotiPointChange();
}

void WeeklyQuestManager::AddPointAmountWithoutNoti(int point) {
  // Saturates, so a huge total cannot wrap to a negative one.
  _data.SetCurrentPoint(SaturatedSum(_data.CurrentPoint(), point));
}

const std::vector<WeeklyQuest_ChestConfig>& WeeklyQuestManager::GetChestList() const {
  return _config->ChestList();
}

void WeeklyQuestManager::CollectChest(int chestId) {
  _data.CollectChest(chestId);
  if (auto* tracking = IWeeklyQuestTracking::TryGet())
    tracking->TrackEventClaimReward(fmt::format("chest_{}", chestId));
}

bool WeeklyQuestManager::IsCompletedAllQuest() {
  // True for an empty list, and so also before InitEvent has run.
  return std::ranges::all_of(questList,
                             [this](const auto& quest) { return IsCollected(quest.type); });
}

}  // namespace boltara::WeeklyQuest
