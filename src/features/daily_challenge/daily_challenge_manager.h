/*
 * Answers for the daily challenge from the saved record and tells listeners of a month's start, a
 * new day and the countdown's ticks. Many getters read the record directly; others combine it with
 * the local date, the chest table or the points not yet shown. The remaining time and the tab flag
 * live only in memory and start afresh with each manager.
 */
#pragma once

#include "contracts/daily_challenge.h"
#include "contracts/level_data.h"
#include "contracts/reward_scripts.h"
#include "contracts/update_listener.h"
#include "engine/core/saturate.h"
#include "engine/scene/component.h"
#include "features/daily_challenge/daily_challenge_config.h"
#include "features/daily_challenge/daily_challenge_data.h"
#include "features/daily_challenge/daily_challenge_remote.h"
#include "features/live_events/event_countdown.h"
#include "framework/services/needs.h"

namespace boltara::DailyChallenge {

// The daily challenge's rules, for the whole run. Its calendar is the device's local one: a month
// starts at the first start of the service in it, and a won day unlocks again at local midnight.
class DailyChallengeManager final : public Component,
                                    public IDailyChallengeService,
                                    public IDailyChallengeStreakProvider,
                                    public Needs<ILevelPersistentDataService, IDailyChallengeConfig,
                                                 IDailyChallengeScript, IUpdateListenerService> {
 public:
  // Level 15 itself is enough, as the check refuses only lower ones.
  static constexpr int LevelUnlock = 15;
  // The length of each chest table must agree with this: points and the finish go by it, while
  // targets go by the table's size.
  static constexpr int chestMax = 5;

  void Init(ILevelPersistentDataService& levels, IDailyChallengeConfig& config,
            IDailyChallengeScript& script, IUpdateListenerService& updates) override;

  // Stays true from the first start on, whatever IsEnable says, so it does not tell whether the
  // feature is switched on.
  bool IsActive() const override { return _data.IsActive(); }
  bool IsFirstPlayEvent() const override { return _data.IsFirstPlayEvent(); }
  int Score() const override { return _data.Score(); }
  int Month() const override { return _data.Month(); }
  // Also the index of the chest to be won next: with 2 claimed, that is milestone 2, the third.
  int ChestIndex() const override { return _data.ChestIndex(); }
  bool IsWinToday() const override;
  const std::vector<DailyChallengeMileStone>& MileStones() const override;
  int TimeRemain() const override { return timeRemain; }
  int Year() const override { return _data.Year(); }
  int TotalDayInMonth() const override;
  // With a score of 7 and 2 points not yet shown this is 5, and OnClaimScoreCache brings it to 7.
  int ScoreClaimed() const override { return SaturatedDifference(Score(), ScoreCache()); }
  int ScoreCache() const override { return _data.ScoreCache(); }
  int LastWinDay() const override { return _data.LastWinDay(); }
  bool BackToDailyTab() const override { return backToDailyTab; }
  bool IsNewEvent() const override { return _data.IsNewEvent(); }
  bool IsEnable() const override;
  bool IsFinish() const override { return ChestIndex() > chestMax - 1; }
  std::string GetMonthAndDay() const override;
  std::string GetMonthAndYear() const override;
  bool IsToDay(int day) const override;
  bool DayIsCompleted(int day) const override { return _data.DayIsCompleted(day); }
  int ScoreTarget() const override;
  float GetProgress() const override;

  // A month may start within this component's own OnStart, so a listener that registers later
  // misses that signal and has to ask IsActive.
  Subscription RegisterOnStart(const Object& owner, Action listener) override {
    return onStart.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnNewDay(const Object& owner, Action listener) override {
    return onNewDay.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnUpateTimeWaitNextDay(const Object& owner,
                                              std::function<void(int)> listener) override {
    return onUpdateTimeWaitNextDay.Subscribe(owner, std::move(listener));
  }

  void OnPassFirstPlayEvent() override { _data.OnPassFirstPlayEvent(); }
  void OnAddScore(int score) override;
  void OnUpChestIndex() override;
  void OnWinToDay(int points) override;
  void OnClaimScoreCache() override { _data.ClaimScorePopupCache(); }
  void OnBackToDailyTab(bool value) override { backToDailyTab = value; }
  void OnPassNewEvent() override { _data.OnPassNewEvent(); }

  // Gaps do not break it: wins on days 3, 4 and 9 give 3.
  int GetStreak() const override { return _data.NumDaysWin(); }

  // Set by the install; without it only the developer's switch counts.
  ScriptableBool* remote = nullptr;

 protected:
  void OnStart() override;

 private:
  void OnCheckActiveEvent();
  void OnCheckNextDay();
  int SecondsToNextDay() const;

  // Set by Init and not owned. They are used without a null test, so Init must come before
  // OnStart.
  ILevelPersistentDataService* _levels = nullptr;
  IDailyChallengeConfig* _config = nullptr;
  IDailyChallengeScript* _script = nullptr;
  IUpdateListenerService* _updates = nullptr;
  DailyChallengeDataHandle _data;
  // The local date that the countdown runs out of.
  DateTime _wonDate;
  EventCountdown _countdown;
  // The seconds at the countdown's start or latest tick, and 0 until one has started.
  int timeRemain = 0;
  bool backToDailyTab = false;
  Subscription _levelChanged;
  Signal<> onStart, onNewDay;
  Signal<int> onUpdateTimeWaitNextDay;
};

}  // namespace boltara::DailyChallenge
