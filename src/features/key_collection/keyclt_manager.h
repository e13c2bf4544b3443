#pragma once

#include "contracts/key_collection.h"
#include "contracts/level_data.h"
#include "contracts/update_listener.h"
#include "features/key_collection/keyclt_config.h"
#include "features/key_collection/keyclt_data.h"
#include "features/live_events/live_event_service.h"
#include "framework/services/needs.h"

namespace boltara::KeyCollection {

// The key collection's service, for the whole run. Each won level adds the keys it brought to the
// score; reaching the last step finishes the run, and no more keys appear until the next.
class KeyCLTManager final : public LiveEventService,
                            public IKeyCLTService,
                            public Needs<IUpdateListenerService, ILevelPersistentDataService,
                                         IKeyCLTConfig, ScriptableKeyCLT> {
 public:
  // A step is the track's size; every step reached.
  static constexpr int kLevelMax = 25;
  // From this level the teaser shows, inside a window, until the event unlocks.
  static constexpr int kTeaserFrom = 12;

  void Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
            IKeyCLTConfig& config, ScriptableKeyCLT& remote) override;

  bool IsCanShowButton() const override;

  bool CanCreateKey() const override { return IsActive() && !IsFinishEvent(); }
  int ScoreButtonCache() const override { return _Data.ScoreButtonCache(); }
  int Score() const override { return _Data.Score(); }
  bool IsStartEvent() const override { return _Data.IsStartEvent(); }
  int LevelMax() const override { return kLevelMax; }
  bool IsFinishEvent() const override { return GetLevelCurrent() == kLevelMax; }
  int GetLevelCurrent() const override { return GetLevelByScore(Score()); }
  const std::vector<KeyCLTMileStone>& GetMileStones() const override;
  bool IsScriptBPLives() const override;
  void ClaimAllRw() override;
  bool IsCollectedRw(int level) const override { return _Data.IsCollectedRw(level); }
  int GetIndexReward() const override;
  void OnPassStartEvent() override { _Data.OnPassStartEvent(); }
  std::vector<GameRewardData> GetRwsForgotten() const override;
  void ConfirmEventFinished() override { _Data.ConfirmEventFinished(); }
  int GetLevelByScore(int score) const override;
  void OnClaimReward(int level) override { _Data.OnClaimReward(level); }
  int GetScoreClaimed() const override { return Score() - ScoreButtonCache(); }
  bool IsComingEventUnlock() const override;
  void ClaimScoreButtonCache() override { _Data.ClaimScoreButtonCache(); }
  bool IsUnlockEvent() const override { return !IsNotEnoughtLv(); }
  std::pair<int, int> CalcScoreAtLevel(int score) const override;
  bool HasRwsForgotten() const override;

 protected:
  void OnStart() override;
  const EventRemoteConfig& Remote() const override { return _ScriptableKeyCLT->Value(); }
  std::string LiveOpsName() const override { return KeyCLTConsts::KeyCLTEventName; }
  void OnResumed() override { levelEvent = GetLevelCurrent(); }
  void OnActivated() override { levelEvent = 0; }
  void OnLevelChangedWhileActive(int level) override;

 private:
  IUpdateListenerService* _updates = nullptr;
  ILevelPersistentDataService* _levels = nullptr;
  IKeyCLTConfig* _config = nullptr;
  ScriptableKeyCLT* _ScriptableKeyCLT = nullptr;
  KeyCLTDataHandle _Data;
  // The highest step index already reported to analytics in this run.
  int levelEvent = 0;
};

}  // namespace boltara::KeyCollection
