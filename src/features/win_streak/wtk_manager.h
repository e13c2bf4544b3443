/*
 * Declares the service that the win streak's popups and game bridge talk to. It keeps the run's
 * record in _Data, reads the ladders from the config, and mostly forwards simple queries to the
 * record. Two scores run side by side: Score() is the present streak, and GetScoreNConfirm() is
 * the one the main popup last showed. They meet again once the popup claims its cache.
 */
#pragma once

#include <algorithm>

#include "contracts/level_data.h"
#include "contracts/update_listener.h"
#include "contracts/win_streak.h"
#include "engine/core/saturate.h"
#include "features/live_events/live_event_service.h"
#include "features/win_streak/wtk_config.h"
#include "features/win_streak/wtk_data.h"
#include "framework/services/needs.h"

namespace boltara::WinStreak {

class WTKManager final
    : public LiveEventService,
      public IWTKService,
      public Needs<IUpdateListenerService, ILevelPersistentDataService, IWTKConfig, ScriptableWTK> {
 public:
  void Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
            IWTKConfig& config, ScriptableWTK& remote) override;

  bool IsCanShowButton() const override;

  bool IsStartEvent() const override { return _Data.IsStartEvent(); }
  bool IsTutorial() const override { return _Data.IsTutorial(); }
  int Score() const override { return _Data.Score(); }
  int ScoreButtonCache() const override { return _Data.ScoreButtonCache(); }
  bool IsWorked() const override { return _Data.IsWorked(); }
  // A stored count is held to the ladder, whatever a damaged save says.
  int LevelPass() const override { return std::clamp(_Data.LevelPass(), 0, LevelMax()); }
  int ScorePopupCache() const override { return _Data.ScorePopupCache(); }
  // Refers to the ladder of the current run's set. A new run may choose the other set, so fetch it
  // again rather than keep the reference.
  const std::vector<WTKMileStone>& MileStones() const override;
  int LevelMax() const override { return static_cast<int>(MileStones().size()); }

  Subscription RegisterOnUpdateNotice(const Object& owner,
                                      std::function<void(int)> listener) override {
    return onUpdateNotice.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnUpdateScore(const Object& owner, Action listener) override {
    return onUpdateScore.Subscribe(owner, std::move(listener));
  }

  bool IsFinishEvent() const override;
  void ClaimScoreButtonCache() override { _Data.ClaimScoreButtonCache(); }
  void ConfirmEventFinished() override { _Data.ConfirmEventFinished(); }
  void OnPassStartEvent() override { _Data.OnPassStartEvent(); }
  void OnPassTutorial() override { _Data.OnPassTutorial(); }
  void ClaimAllRw() override;
  void OnAddScore(int points) override;
  std::vector<GameRewardData> GetRwsForgotten() const override;
  bool HasRwsForgotten() const override;
  void ClaimScorePopupCache() override { _Data.ClaimScorePopupCache(); }
  // A score of 7 with 3 unseen wins gives 4. After a loss the cache is negative, so a lost streak
  // of 6 gives 0 - (-6) = 6.
  int GetScoreNConfirm() const override { return SaturatedDifference(Score(), ScorePopupCache()); }
  float GetProgressLevel(int index) const override {
    return GetProgressLevelAtScore(index, GetScoreNConfirm());
  }
  bool IsClaimed(int level) const override { return _Data.IsCollectedRw(level); }
  // Counts rungs for the score last shown, where CalcLevelCurrent() uses the present one. With
  // rungs at 2, 5 and 9, a score of 7 and a cache of 3, this gives 1 and the other 2.
  int CalcLevelNClaimScore() const override { return CalcLevelAtScore(GetScoreNConfirm()); }
  void OnClaimReward(int level) override;
  int GetNumNoti() const override;
  int CalcLevelCurrent() const override { return CalcLevelAtScore(Score()); }
  void OnLevelLose() override;
  int CalcLevelAtScore(int score) const override;
  float GetProgressLevelAtScore(int index, int score) const override;

 protected:
  void OnStart() override;
  const EventRemoteConfig& Remote() const override { return _ScriptableWTK->Value(); }
  std::string LiveOpsName() const override { return WTKConst::WTKEventName; }
  // The mark is not part of the saved record, so it is taken from LevelPass() again; left at 0,
  // the next win would report a rung from before the restart.
  void OnResumed() override { levelEvent = LevelPass(); }
  void OnActivated() override { levelEvent = LevelPass(); }
  void OnLevelChangedWhileActive(int level) override;

 private:
  // Listeners receive the number of reached rungs still to be claimed.
  void UpdateNotice() { onUpdateNotice.Raise(GetNumNoti()); }

  // Borrowed from Init() and null until then, so OnStart() and the ladder queries need Init()
  // first.
  IUpdateListenerService* _updates = nullptr;
  ILevelPersistentDataService* _levels = nullptr;
  IWTKConfig* _config = nullptr;
  ScriptableWTK* _ScriptableWTK = nullptr;
  WTKDataHandle _Data;
  // The most rungs already reported to analytics in this run.
  int levelEvent = 0;
  Signal<int> onUpdateNotice;
  Signal<> onUpdateScore;
};

}  // namespace boltara::WinStreak
