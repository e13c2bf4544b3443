#pragma once

#include "contracts/lives.h"
#include "contracts/reward_scripts.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

class ILiveSystemConfig;

// The rules of lives, over the stored count. Rewards may put that above the maximum, and the
// maximum may change at any time. The device's clock is taken as it comes.
class LiveSystem_Manager final
    : public Component,
      public ILiveService,
      public IBattlePassRewardScript,
      public IKeyCLTRewardScript,
      public IDuckRaceRewardScript,
      public Needs<ILiveSystemConfig, IMaxLiveConfig, ILivePersistentData> {
 public:
  void Init(ILiveSystemConfig& config, IMaxLiveConfig& maxLive, ILivePersistentData& data) override;

  bool IsEnoughLive() const override;
  bool IsFullLive() const override { return Stored() >= Max(); }
  TimeSpan AutoRefillTimeLeft() const override;
  bool IsEnable() const override;
  int LiveLeft() const override;
  int GetLiveToMaxLive() const override;
  bool IsInfinityLive() const override { return _data->IsInfinityLive(); }
  void ShowPopupOfferRefill(Action onBuyLive, Action onReject) override;
  void RefillLive() override;
  void IncreaseLive(int amount) override;
  void DecreaseLive() override;
  void ForceEnable() override;

  bool CanWarning() const override { return CanWarningLostLive(); }
  void Lost() override { DecreaseLive(); }

  EBattlePassRewardScriptType GetRewardScript() const override {
    return Script<EBattlePassRewardScriptType>();
  }
  EKeyCLTRewardScriptType GetKeyCLTRewardScript() const override {
    return Script<EKeyCLTRewardScriptType>();
  }
  EDuckRaceRewardScriptType GetDuckRaceRewardScript() const override {
    return Script<EDuckRaceRewardScriptType>();
  }

 private:
  // The second reward tables are those that hold lives.
  template <class ScriptType>
  ScriptType Script() const {
    return IsEnable() ? ScriptType::Script2 : ScriptType::Script1;
  }
  int Stored() const { return _data->LiveLeft(); }
  int Max() const { return _maxLive->GetMaxLive(); }
  void CheckAutoRefillLife();

  // Services of the whole run.
  ILiveSystemConfig* _config = nullptr;
  IMaxLiveConfig* _maxLive = nullptr;
  ILivePersistentData* _data = nullptr;
};

}  // namespace boltara
