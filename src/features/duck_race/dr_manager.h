/*
 * Puts one interface over the duck race: reads of its state go to _Data or to the stage tables,
 * while level events, ticks and outside calls change it. Init has to run before OnStart and before
 * the tables or the remote settings are read, since those pointers are used unchecked. Lasting
 * state lives in _Data; the timer, the start popup count and isFirstWin begin anew with each
 * manager. Changes are announced through signals that carry no values, so listeners read the new
 * state back from here.
 */
#pragma once

#include "contracts/duck_race.h"
#include "contracts/level_data.h"
#include "contracts/profile.h"
#include "contracts/reward_scripts.h"
#include "contracts/update_listener.h"
#include "features/duck_race/dr_config.h"
#include "features/duck_race/dr_data.h"
#include "features/live_events/live_event_service.h"
#include "framework/services/needs.h"

namespace boltara::DuckRace {

class DRManager final
    : public LiveEventService,
      public IDRService,
      public Needs<IUpdateListenerService, ILevelPersistentDataService, IDRConfig, ScriptableDR,
                   IProfileBots*, IProfileService*, IDuckRaceRewardScript*> {
 public:
  // Seconds of play between two looks at the rivals.
  static constexpr float kBotsUpdateSeconds = 30;
  // The start popup is forced at the first chance after the app starts, and again on this count.
  static constexpr int kStartPopupAgainAt = 5;
  // From above this level the teaser shows.
  static constexpr int kTeaserAbove = 20;

  // The three pointer arguments may be null: the race then runs with looks of 0, the player's name
  // "You" and the ordinary stages.
  void Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels, IDRConfig& config,
            ScriptableDR& remote, IProfileBots* bots, IProfileService* profile,
            IDuckRaceRewardScript* script) override;

  bool IsCanShowButton() const override;

  // At most one of IsPWin and IsBWin holds, because neither side's update sets its flag once the
  // race has ended.
  bool IsEndStage() const override { return _Data.IsEndStage(); }
  bool IsStartEvent() const override { return _Data.Data().isStartEvent; }
  bool IsEnableEvent() const override { return Remote().IsEnable; }
  bool IsTutorial() const override { return _Data.Data().isTutorial; }
  int Score() const override { return _Data.Data().score; }
  int ScoreButtonCache() const override { return _Data.ScoreButtonCache(); }
  bool IsWorked() const override { return _Data.Data().isWorked; }
  int ScorePopupCache() const override { return _Data.ScorePopupCache(); }
  int CurrentStage() const override { return _Data.Data().raceStage; }
  const std::vector<DRStage>& StagesCfg() const override;
  // Counts the table in use, so the lives variant can have another number of stages than the
  // ordinary race.
  int MaxStage() const override { return static_cast<int>(StagesCfg().size()); }
  const DRStage& CurrentStageCfg() const override;
  bool IsLoseStage() const override { return _Data.Data().isBWin; }
  int ScoreRqStage() const override { return CurrentStageCfg().require; }
  bool IsBWin() const override { return _Data.Data().isBWin; }
  bool IsPWin() const override { return _Data.Data().isPWin; }
  const std::vector<DRBotData>& Bots() const override { return _Data.Bots(); }
  // The score less the popup's pending change: 4 with 1 pending gives 3.
  int ScoreClaim() const override { return _Data.ScoreClaim(); }
  // -1 stands for the player; a rival is given by its index from 0.
  bool IsMyTop1() const override { return GetUserTop() == -1; }
  // Already true during the last stage, not only after it: with 3 stages, from stage 3 on.
  bool IsOutStage() const override { return CurrentStage() >= MaxStage(); }
  const std::vector<int>& ScoreBotsCache() const override { return _Data.ScoreBotCache(); }
  bool IsStageConfirmed() const override { return _Data.Data().isStageConfirmed; }
  bool IsFirstWin() const override { return isFirstWin; }
  bool IsCanShowMiniPopup() const override;
  bool IsFirstJoin() const override { return _Data.Data().isFirstJoin; }
  bool IsGetStartBonus() const override { return _Data.Data().isGetStartBonus; }

  Subscription RegisterOnUpdateScore(const Object& owner, Action listener) override {
    return onUpdateScore.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnUpdateBots(const Object& owner, Action listener) override {
    return onUpdateBots.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnNewStage(const Object& owner, Action listener) override {
    return onNewStage.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnUpdateNotice(const Object& owner, Action listener) override {
    return onUpdateNotice.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnConfirmStage(const Object& owner, Action listener) override {
    return onConfirmStage.Subscribe(owner, std::move(listener));
  }

  // Takes no account of a confirmed stage; OnLevelChangedWhileActive checks that itself before it
  // adds 1.
  void OnAddScore(int bonus) override;
  // Does nothing, and raises no signal, for a stage without its table entries; otherwise it
  // replaces the rivals and sets the player's score back to 0.
  void StartRaceStage(int stage) override;
  int GetScoreBot(int index) const override { return _Data.GetScoreBot(index); }
  void OnPassTutorial() override { _Data.OnPassTutorial(); }
  void OnPassStartEvent() override { _Data.OnPassStartEvent(); }
  void OnReceiveStartBonus() override { _Data.OnReceiveStartBonus(); }
  int GetUserTop() const override { return _Data.GetUserTop(); }
  void ClaimScorePopupCache() override { _Data.ClaimScorePopupCache(); }
  void ClaimScoreButtonCache() override { _Data.ClaimScoreButtonCache(); }
  void ConfirmEventFinished() override;
  void ClaimScoreBotsCache() override { _Data.ClaimScoreBotPopupCache(); }
  bool HasScoreBotCache() const override { return _Data.HasScoreBotCache(); }
  bool IsScriptLives() const override;
  void OnConfirmStage() override;
  // Resets the score only in an active, unfinished race that has its rivals.
  void OnLevelLose() override;
  std::vector<RankPlayer> GetRanksPlayer() const override { return _Data.GetRanksPlayer(); }
  std::string GetNameUser() const override;
  bool ForceShowStartEvent() const override;
  // Raises the same count as OnLevelChangedWhileActive does, so either can bring on the second
  // forced popup.
  void UpEventStartWaitTimes() override { ++eventStartWaitTimes; }
  int NextStage() const override;
  // Empty unless the player has won the present race and not yet confirmed it.
  std::vector<GameRewardData> GetRewardsMissing() const override;
  std::string GetTimeBotFinishStage() const override;
  void SetFirstJoin(bool value) override { _Data.SetFirtJoin(value); }

 protected:
  void OnStart() override;
  const EventRemoteConfig& Remote() const override { return _ScriptableDR->Value(); }
  std::string LiveOpsName() const override { return DRConsts::DREventName; }
  void OnLevelChangedWhileActive(int level) override;
  void OnTick(float interval) override;
  // Time away counts toward the wait, so after a long absence the next tick brings the rivals up
  // to date.
  void OnAway(float seconds) override { lastUpdateTime += seconds; }

 private:
  bool IsStageInTables(int stage) const;
  void UpdateBots();

  // The manager does not own these services, so they must outlive it.
  IUpdateListenerService* _UpdateService = nullptr;
  ILevelPersistentDataService* _LvService = nullptr;
  IDRConfig* _Config = nullptr;
  ScriptableDR* _ScriptableDR = nullptr;
  IProfileBots* _ProfileBots = nullptr;
  IProfileService* _Profile = nullptr;
  IDuckRaceRewardScript* _RewardScript = nullptr;
  DRDataHandle _Data;
  // Starts full, so that the first tick looks at the rivals.
  float lastUpdateTime = kBotsUpdateSeconds;
  // -1 until the first count, and one of the two values that ForceShowStartEvent accepts.
  int eventStartWaitTimes = -1;
  // Set and cleared by OnAddScore alone.
  bool isFirstWin = false;
  Signal<> onUpdateScore, onUpdateBots, onNewStage, onUpdateNotice, onConfirmStage;
};

}  // namespace boltara::DuckRace
