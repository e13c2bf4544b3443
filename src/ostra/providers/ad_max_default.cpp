/*
 * Runs one interstitial and one rewarded unit, with ids from Configure or else from the asset. A
 * rewarded request may be answered by the interstitial when the remote switch is on and the
 * interstitial pays more. The ids are settled in Start, before the network callback creates the
 * sides that use them.
 */
#include "ostra/providers/ad_max_default.h"

#include "ostra/bridges/remote_config.h"
#include "ostra/core/ostra_go.h"
#include "ostra/providers/single_unit_side.h"
#include "ostra/units/ad_listeners.h"

namespace boltara::ostra {

void CompareWithInterWhenShowRewardedPermission::Init() { OstraGo::Instance().Run(Read()); }

Task<> CompareWithInterWhenShowRewardedPermission::Read() {
  co_await RemoteConfigUtility::WaitForRemoteConfig();
  _canCompare = RemoteConfigUtility::GetRemoteConfigData(RemoteConfigKey, "0") == "1";
}

void AdMaxDefault::Configure(AdUnitData data) {
  // Ignored once Init has been called, as the ids may already be in use.
  if (!IsInitialized()) _adUnitData = std::move(data);
}

void AdMaxDefault::Start() {
  if (!_adUnitData) _adUnitData = AdConfig_MaxDefault::Required().UnitData();
  IGlobalService<IAdFullScreenShowingState>::Register(std::make_shared<AdFullscreenShowingState>());
  _compareWithInterWhenShowRewardedPermission.Init();
  StartNetwork(_adUnitData->bannerId);
}

AdMaxProvider::Side AdMaxDefault::CreateInterstitial() {
  return std::make_unique<InterstitialDefault>(_adUnitData->interstitialId);
}

AdMaxProvider::Side AdMaxDefault::CreateRewardedVideo() {
  return std::make_unique<RewardVideoDefault>(_adUnitData->rewardedVideoId);
}

bool AdMaxDefault::MayShowInterstitial() const {
  if (!IsInterstitialReady()) AdDebugger::Log("Interstitial is not ready");
  return IsInterstitialReady();
}

void AdMaxDefault::ShowRewardedVideo(Action onReceive) {
  if (_compareWithInterWhenShowRewardedPermission.CanCompare() && InterstitialPaysMore()) {
    // ShowForReward pays at the close, so the caller's reward still arrives by way of an
    // interstitial.
    _interstitial->ShowForReward(std::move(onReceive));
  } else if (IsRewardedVideoReady()) {
    _rewardedVideo->Show(std::move(onReceive));
  } else {
    AdDebugger::Log("Rewarded video is not ready");
  }
}

// With both ready, an interstitial at 5 beats a rewarded unit at 3, while a tie goes to the
// rewarded one. A ready interstitial implies that _rewardedVideo exists, because one network
// callback creates both.
bool AdMaxDefault::InterstitialPaysMore() const {
  if (!IsInterstitialReady()) return false;
  const AdUnit* rewarded = _rewardedVideo->BestUnit();
  return !rewarded || rewarded->Ecpm() < _interstitial->BestUnit()->Ecpm();
}

}  // namespace boltara::ostra
