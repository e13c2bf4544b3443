/*
 * Puts one saved season behind several interfaces, so the home screen, the lives and the offers
 * read the same _data. Short getters pass straight through to that record, while step numbers are
 * worked out from the score on each call. Writes that affect the notice count mostly go through
 * methods that end in OnUpdateNotice. Init must supply the services before OnStart or any method
 * that reads the configuration, the level or the collector.
 */
#pragma once

#include "contracts/battle_pass.h"
#include "contracts/event_collectors.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "contracts/update_listener.h"
#include "engine/scene/component.h"
#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/bp_data.h"
#include "features/live_events/event_countdown.h"
#include "framework/services/needs.h"

namespace boltara::BattlePass {

// The season pass's service and the only writer of its record. It starts a season at the first
// check on which the player qualifies, counts it down to its end, turns won levels into keys,
// records claims, and answers the home screen, the lives and the shop.
class BattlePassManager final
    : public Component,
      public IBattlePassService,
      public IMaxLiveConfig,
      public IBattlePassCanShowOffer,
      public Needs<IUpdateListenerService, IBattlePassConfig, ILevelPersistentDataService,
                   ScriptableBP, IBattlePassCollector> {
 public:
  // Steps 0 to this are the track's cells; those above fill the bank.
  static constexpr int kLevelMlsMax = 30;
  // GetMaxLive chooses between these two by the record's boost flag, not by IsPremium.
  static constexpr int kMaxLive = 5;
  static constexpr int kMaxLiveBoosted = 8;
  // A season that has at least this much left takes the month's theme at start-up.
  static constexpr int kThemeSwitchSecondsLeft = 5 * 86400;

  void Init(IUpdateListenerService& updates, IBattlePassConfig& config,
            ILevelPersistentDataService& levels, ScriptableBP& remote,
            IBattlePassCollector& collector) override;

  // ILiveEvent
  bool IsActive() const override { return _data.IsActive(); }
  // Stays true after the season's time has run out, until the player confirms, because it does not
  // look at IsActive.
  bool IsNotConfirmedCompleted() const override {
    return _data.IsWorked() && !_data.IsConfirmedCompleted();
  }
  int GetLevelUnlock() const override { return Remote().LevelUnlock; }
  bool IsInTimeEvent() const override { return _data.IsInTimeEvent(); }
  // Also shows the button as a teaser: a player at level 18 sees it when the pass unlocks at 20,
  // provided the season's dates and the remote switch allow it.
  bool IsCanShowButton() const override { return IsActive() || IsNotEnoughtLv(); }
  bool IsNotEnoughtLv() const override;
  int GetTimeRemain() const override;
  Subscription RegisterOnUpdateTime(const Object& owner,
                                    std::function<void(int)> listener) override {
    // OnStart forwards the countdown's ticks here; the listener receives the seconds left.
    return onUpdateTime.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnStart(const Object& owner, Action listener) override {
    return onStartBP.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnEnd(const Object& owner, Action listener) override {
    return onEndBP.Subscribe(owner, std::move(listener));
  }

  // IBattlePassService
  BattlePassType Type() const override { return _data.Type(); }
  bool IsPremium() const override { return _data.IsPremium(); }
  bool IsWorked() const override { return _data.IsWorked(); }
  bool IsConfirmedCompleted() const override { return _data.IsConfirmedCompleted(); }
  Subscription RegisterOnActivePremiumBP(const Object& owner, Action listener) override {
    return onActivePremiumBP.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnFinished(const Object& owner, Action listener) override {
    return onFinishedBP.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnUpdateNotice(const Object& owner,
                                      std::function<void(int)> listener) override {
    return onUpdateNotice.Subscribe(owner, std::move(listener));
  }

  int GetLevelCurrent() const override { return LevelAt(GetScore()); }
  // The step as the main popup last showed it: the cache holds keys gained since then. With 14
  // keys and 6 in the cache, this is the step that 8 keys reach.
  int GetLevelPopupCache() const override { return LevelAt(GetScore() - GetScorePopupCache()); }
  int GetScorePopupCache() const override { return _data.ScorePopupCache(); }
  void ClaimScorePopupCache() override { _data.ClaimScorePopupCache(); }
  int GetScoreButtonCache() const override { return _data.ScoreButtonCache(); }
  void ClaimScoreButtonCache() override { _data.ClaimScoreButtonCache(); }
  int GetScore() const override { return _data.Score(); }
  int LevelMlsMax() const override { return kLevelMlsMax; }
  // Steps count from 0, so 51 milestones give a top step of 50. The track depends on the theme,
  // and so may this value.
  int LevelMax() const override { return static_cast<int>(GetMileStones().size()) - 1; }
  // Step 30 is still a cell of the track; 31 is the first that feeds the bank.
  bool IsOutMlsNormal(int level) const override { return level > kLevelMlsMax; }
  bool IsFinishBP() const override { return GetLevelCurrent() >= LevelMax(); }
  const std::vector<BPMileStone>& GetMileStones() const override;
  void CalcScoreAtLevel(int score, int& scoreStart, int& scoreEnd) const override;

  // Here isPremium names the reward row being claimed, not whether the player owns premium; the
  // two rows are recorded separately for the same step.
  void OnClaimReward(int level, bool isPremium) override;
  bool IsCollectedRw(int level, bool isPremium) const override {
    return _data.IsCollectedRw(level, isPremium);
  }
  int GetIndexReward() const override;
  std::vector<GameRewardData> GetRwsForgotten() const override;
  bool HasRwsForgotten() const override;

  bool IsStartEvent() const override { return _data.IsStartEvent(); }
  void OnPassStartEvent() override;
  bool IsTutorial() const override { return _data.IsTutorial(); }
  void OnPassTutorial() override;

  const IIapConfig* DovezPack() const override;
  const IIapConfig* DovezPack2() const override;
  const IIapConfig* DovezPack3() const override;
  DateTime GetTimeSaleUltimatePack() const override { return _data.GetTimeSaleUltimate(); }
  void ActivateBP() override;
  void ActivateBPTypeLives1() override;
  void ActivateBPTypeLives2() override;
  bool BPBoughtFirst() const override { return _data.BPBoughtFirst(); }
  bool BoughtBPLastMonth() const override;

  bool GetStateBonusBank(int& progressCurrent, int& progressMax) const override;
  bool BonusBankValid() const override;
  std::vector<GameRewardData> GetRwsBonusBank() const override;
  GameRewardData GetRwSaveBank(int levelBonus, int levelCurrent) const override;
  int GetBonusBankCurrent() const override;
  void OnCollectBonusBank() override;

  int GetNumNoti() const override;
  // Recounts over the reached steps at each call and sends the total, not a difference. Call it
  // after the record has changed, or listeners get the old count.
  void OnUpdateNotice() override { onUpdateNotice.Raise(GetNumNoti()); }
  bool IsScriptBPLives() const override;

  void OnConfirmCompleted() override;

  // Adds to the record directly: the collector's keys, levelBP and the notice are left as they
  // are, unlike a won level in OnLevelChange.
  void AddScore(int keys) override { _data.AddScore(keys); }
  // Goes to the record without the IsEnable test that OnCheckActiveEvent makes first.
  void ResetBP() override { _data.ActiveEvent(GetCurrentConfigBattlePassType()); }
  std::string GetData() const override { return _data.GetData(); }

  // IMaxLiveConfig
  int GetMaxLive() const override { return _data.IsBoostLives() ? kMaxLiveBoosted : kMaxLive; }

  // IBattlePassCanShowOffer
  bool CanShowOffer() const override { return IsActive() && !IsPremium(); }

  // The theme that remote configuration gives this month.
  BattlePassType GetCurrentConfigBattlePassType() const;

 protected:
  // Loads the record and then either resumes the saved season or tries to start one, so Init must
  // have run.
  void OnStart() override;

 private:
  // Fetched at each use and not kept here; _ScriptableBP is not tested, so this needs Init first.
  const BPRemoteConfig& Remote() const { return _ScriptableBP->Value(); }
  int CurrentLevel() const { return _LvService->GetCurrentLevel(); }
  // The step that so many keys reach.
  int LevelAt(int score) const;
  // The keys that reach a step.
  int ScoreOfLevel(int level) const;
  // Tries to open a season and does nothing when it may not, so callers need not test first. It
  // runs at start-up, on a level change while inactive, after a confirmed end and after a
  // confirmation.
  void OnCheckActiveEvent();
  // Runs only from OnStart and only for a season already active, so a theme does not change by
  // this path in the middle of a session.
  void OnReCheckRuleBP();
  void OnLevelChange();
  void OnEndEvent();
  void StartCountdown();
  void OnPremiumActivated();

  // Borrowed pointers, null until Init fills them. The methods use them without a test.
  IUpdateListenerService* _UpdateService = nullptr;
  IBattlePassConfig* _Config = nullptr;
  ILevelPersistentDataService* _LvService = nullptr;
  ScriptableBP* _ScriptableBP = nullptr;
  IBattlePassCollector* _Collector = nullptr;
  // Its type selects the track, so a change of type also changes what a given score and step
  // number mean.
  BattlePassDataHandle _data;
  EventCountdown _countdown;
  // The step last reported to analytics.
  int levelBP = 0;

  Signal<int> onUpdateTime;
  // onEndBP tells that time has run out, onFinishedBP that the player has confirmed; the two can
  // come apart, so a listener must pick the right one.
  Signal<> onStartBP, onEndBP, onActivePremiumBP, onFinishedBP;
  Signal<int> onUpdateNotice;
};

}  // namespace boltara::BattlePass
