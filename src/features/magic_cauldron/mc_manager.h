#pragma once

#include "contracts/level_data.h"
#include "contracts/magic_cauldron.h"
#include "contracts/tracking.h"
#include "contracts/update_listener.h"
#include "engine/core/saturate.h"
#include "features/live_events/live_event_service.h"
#include "features/magic_cauldron/mc_config.h"
#include "features/magic_cauldron/mc_data.h"
#include "features/magic_cauldron/mc_screens.h"
#include "framework/services/needs.h"

namespace boltara {
class IMagicCauldronCollector;
}

namespace boltara::MagicCauldron {

// Runs the cauldron from a run's activation to its end: the run starts when the player leaves the
// start popup, which chooses the run's segment and pool; won levels add jam; the puzzle's rows go
// to the engine; a solved stage pays; and a run that is over ends when the puzzle closes.
class MagicCauldronManager final
    : public LiveEventService,
      public IMagicCauldronService,
      public Needs<IUpdateListenerService, IMagicCauldronConfig, ILevelPersistentDataService,
                   ITotalIAPProvider, ScriptableMagicCauldron, IMagicCauldronCollector*,
                   IMagicCauldronScreens*> {
 public:
  // Total spending below these makes the first and the second purchase group.
  static constexpr float kSpendGroup1 = 9.99f;
  static constexpr float kSpendGroup2 = 29.99f;

  void Init(IUpdateListenerService& updates, IMagicCauldronConfig& config,
            ILevelPersistentDataService& levels, ITotalIAPProvider& spend,
            ScriptableMagicCauldron& remote, IMagicCauldronCollector* collector,
            IMagicCauldronScreens* screens) override;

  bool IsCanShowButton() const override { return IsCanShowEvent(); }

  const std::vector<int>& SelectingElixirs() const override { return _Data.SelectingElixirs(); }
  int EventTimeLeft() const override { return GetTimeRemain(); }
  bool IsSuccessFound() const override { return _Data.IsSuccessFound(); }
  int PlayerElixir() const override { return _Data.PlayerElixir(); }
  int MaxConfigStage() const override;
  int PlayerStage() const override { return _Data.PlayerStage(); }
  Sprite ChestSprite() const override { return _config->ChestSprite(); }
  bool IsCanShowEvent() const override { return IsNotConfirmedCompleted() && Remote().IsEnable; }
  bool IsNotUnlockEvent() const override { return CurrentLevel() <= LevelUnlockEvent(); }
  int LevelUnlockEvent() const override { return Remote().LevelUnlock; }
  int CacheElixir() const override { return _cacheElixir; }
  bool IsEventStarted() const override { return IsActive() && _Data.IsEventStarted(); }
  bool IsEventEnd() const override { return !IsNotConfirmedCompleted(); }
  std::vector<GameRewardData> ChestRewards() const override;
  bool IsSameSelection() const override { return _Data.IsSameSelection(); }
  GameRewardData EndReward() const override { return _config->EndReward(); }
  bool IsPlayTutorial() const override { return _Data.IsPlayTutorial(); }
  bool CheckCanShowTutorial() const override;
  bool IsShowHomeNoti() const override;
  void RemoveCacheElixir() override { _cacheElixir = 0; }
  std::vector<Rgba> GetElixirColors() const override;
  Rgba GetElixirColor(int id) const override;
  std::vector<Sprite> GetElixirSprites() const override;
  Sprite GetElixirSprite(int id) const override;
  GameRewardData GetStageReward(int stage) const override;
  int GetStageColorCount(int stage) const override;
  std::string GetPotSkinName() const override;
  Sprite GetHomeIconSprite() const override;
  void ChangeSelectingElixirs(int index, int value) override;
  void StartEvent() override;
  const std::vector<std::vector<int>>& GetAllPlayerTried() const override {
    return _Data.PlayerTried();
  }
  int GetCurrentRight() const override { return _Data.CurrentPlayerChooseRight(); }
  const std::vector<int>& GetCurrentResult() const override { return _Data.CurrentResult(); }
  GameRewardData CollectReward(Vec2 flyFrom) override;
  OwedId TakeChestOwed() override;
  void OnUpdateNotice() override { onUpdateNotice.Raise(IsShowHomeNoti()); }
  void CheckPlayerEndEvent() override;
  void RemovePlayerElixir() override { _Data.SetPlayerElixir(0); }
  void SetPlayerTutorial() override { _Data.SetPlayTutorial(true); }
  Subscription RegisterOnPlayerEnd(const Object& owner, Action listener) override {
    return onPlayerEnd.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnUpdateNotice(const Object& owner,
                                      std::function<void(bool)> listener) override {
    return onUpdateNotice.Subscribe(owner, std::move(listener));
  }
  void OnClickHomeIcon() override;
  void ShowMagicCauldronTutorialPopup() override;
  void ShowMagicCauldronStagePopup() override;

  // The stage set-up; the developer's too.
  void SetStageIndex(int stageIndex) override;
  void SetPoint(int point) override { _Data.SetPlayerElixir(point); }
  int UserSegment() const override { return _Data.UserSegment(); }
  void SetUserSegment(int userSegment) override;
  int PoolIdx() const override { return _Data.PoolIdx(); }
  void SetPoolIdx(int poolIdx) override;
  void ActiveEvent() override;
  // For the developer: a stage of those tries, with jam enough for any of them, in the puzzle.
  void Test(int colorCount, int targetTry, int maxTry);
  const MagicCauldronDataHandler& Data() const { return _Data; }

 protected:
  void OnStart() override;
  const EventRemoteConfig& Remote() const override { return _remote->Value(); }
  int ActivationLevel() const override { return SaturatedSum(Remote().LevelUnlock, 1); }
  std::string LiveOpsName() const override { return MagicCauldronConstant::MagicCauldronEventName; }
  void OnActivated() override;
  void OnLevelChangedWhileActive(int level) override;

 private:
  // The record's pool, or the first for one that the segment lacks.
  int Pool() const;
  int PurchaseGroup() const;
  // The segment of the run that starts now, from how the runs before it went.
  int GetNewScript() const;
  void OnPlayerEndEvent(int leftover);
  // A record whose stage does not fit the tables or itself is set to the start of its stage.
  void RepairStage();
  bool IsFinished() const { return PlayerStage() >= MaxConfigStage(); }

  IUpdateListenerService* _updates = nullptr;
  IMagicCauldronConfig* _config = nullptr;
  ILevelPersistentDataService* _levels = nullptr;
  Ref<ITotalIAPProvider> _spend;
  ScriptableMagicCauldron* _remote = nullptr;
  IMagicCauldronCollector* _collector = nullptr;
  IMagicCauldronScreens* _screens = nullptr;
  MagicCauldronDataHandler _Data;
  int _cacheElixir = 0;
  OwedId _chestOwed = OwedId::None;
  Signal<> onPlayerEnd;
  Signal<bool> onUpdateNotice;
};

}  // namespace boltara::MagicCauldron
