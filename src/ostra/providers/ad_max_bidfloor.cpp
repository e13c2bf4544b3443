/*
 * Copies the bid-floor asset, lays the remote values over the copy and starts the network with it;
 * the base class then asks here for both sides.
 */
#include "ostra/providers/ad_max_bidfloor.h"

#include "ostra/providers/waterfall_side.h"

namespace boltara::ostra {

void AdMaxBidfloor::Start() {
  _config = AdConfig_MaxBidfloor::Required();
  _config.ParseConfig();
  // The ids are read after ParseConfig, because the remote values may replace them.
  DisableBackToBackLoading(_config.Interstitial().AllIds(), _config.Rewarded().AllIds());
  StartNetwork(_config.Banner());
}

AdMaxProvider::Side AdMaxBidfloor::CreateInterstitial() {
  return std::make_unique<InterstitialBidfloor>(_config.Interstitial());
}

AdMaxProvider::Side AdMaxBidfloor::CreateRewardedVideo() {
  AdDebugger::Log("Initializing Rewarded Video");
  return std::make_unique<RewardedBidfloor>(_config.Rewarded());
}

bool AdMaxBidfloor::MayShowInterstitial() const {
  if (!IsInitializedOrComplain()) return false;
  if (!_interstitial) AdDebugger::LogError("Interstitial is not initialized");
  return _interstitial != nullptr;
}

}  // namespace boltara::ostra
