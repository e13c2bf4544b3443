/*
 * Starts the network only after remote configuration has arrived, because both the unit ids and
 * their price floors depend on it. Start launches a coroutine and returns at once, so Init can be
 * over long before a side exists. The sides are created later, when the network reports that it is
 * ready.
 */
#include "ostra/providers/ad_max_bidfloor_super.h"

#include "ostra/bridges/remote_config.h"
#include "ostra/core/ostra_go.h"
#include "ostra/providers/ad_unit_ecpm_dictionary.h"
#include "ostra/providers/ad_unit_provider_base.h"

namespace boltara::ostra {

void AdMaxBidfloorSuper::Start() { OstraGo::Instance().Run(StartWhenConfigured()); }

Task<> AdMaxBidfloorSuper::StartWhenConfigured() {
  co_await RemoteConfigUtility::WaitForRemoteConfig();
  const AdConfig_BidfloorSuper* asset = AdConfig_BidfloorSuper::Instance();
  // Ending here means StartNetwork never runs: no side is made, and banner calls keep being
  // refused with an error.
  if (!asset) {
    Log::Error("AdConfig_BidfloorSuper is null, please check your remote config data.");
    co_return;
  }
  _config = *asset;
  _config.ParseConfig(
      RemoteConfigUtility::GetRemoteConfigData(MAX_BIDFLOOR_SUPER_REMOTE_CONFIG_KEY));
  // Must come before StartNetwork, since the sides look up this service in their constructors to
  // sort their units.
  IGlobalService<IAdEcpmProvider>::Register(std::make_shared<AdUnitEcpmDictionary>());
  DisableBackToBackLoading(_config.Interstitial().AllIds(), _config.Rewarded().AllIds());
  StartNetwork(_config.Banner());
}

AdMaxProvider::Side AdMaxBidfloorSuper::CreateInterstitial() {
  return std::make_unique<InterstitialBidfloorSuper>(_config.Interstitial());
}

AdMaxProvider::Side AdMaxBidfloorSuper::CreateRewardedVideo() {
  AdDebugger::Log("Initializing Rewarded Video");
  return std::make_unique<RewardedBIdfloorSuper>(_config.Rewarded());
}

bool AdMaxBidfloorSuper::MayShowInterstitial() const {
  if (!IsInitializedOrComplain()) return false;
  if (!IsInterstitialReady()) {
    AdDebugger::LogError("Interstitial is not ready");
    return false;
  }
  AdDebugger::Log("Showing Interstitial");
  return true;
}

}  // namespace boltara::ostra
