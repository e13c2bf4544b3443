/*
 * Carries a provider from Init to running ads. Init calls the subclass's Start, which settles the
 * unit ids and leads to StartNetwork; the network's callback then creates the two sides and the
 * banner. Until that callback the side pointers are null, so the show and ready methods have to
 * check them. Banner calls depend on _bannerId instead, which StartNetwork sets.
 */
#include "ostra/providers/ad_max_provider.h"

#include "engine/core/strings.h"
#include "ostra/bridges/bidding_ids.h"
#include "ostra/bridges/permissions.h"
#include "ostra/events/ad_events.h"
#include "ostra/service/ads_test_devices_provider.h"
#include "ostra/tracking/ad_revenue_tracking.h"
#include "ostra/units/ad_listeners.h"

namespace boltara::ostra {
namespace {

constexpr std::string_view kNotInitialized = "The ad network SDK is not initialized";

}  // namespace

void AdMaxProvider::Init() {
  // The flag is set before Start runs, so it means that Init was called, not that the network is
  // ready.
  if (std::exchange(_isInitialized, true)) return;
  AdStatic::SetAdProvider(_type);
  // The lists refer to the side pointers themselves, so they can be registered while those are
  // null and will show the units once the sides exist.
  IGlobalService<IDebuggerInterstitialProvider>::Register(_interstitialList);
  IGlobalService<IDebuggerRewardProvider>::Register(_rewardedList);
  Start();
}

void AdMaxProvider::DisableBackToBackLoading(std::vector<std::string> interstitialIds,
                                             const std::vector<std::string>& rewardedIds) {
  // The first list is taken by value so that it can be extended here: "a", "b" and "c" become
  // "a,b,c".
  interstitialIds.insert(interstitialIds.end(), rewardedIds.begin(), rewardedIds.end());
  AdNetwork().SetExtraParameter("disable_b2b_ad_unit_ids", Join(interstitialIds, ","));
}

void AdMaxProvider::StartNetwork(std::string bannerId) {
  _bannerId = std::move(bannerId);
  _listeners.push_back(std::make_unique<AdRevenueTracking>());
  _listeners.push_back(std::make_unique<AdEventBusRaiser>());
  IGlobalService<IAdmobBiddingIdsProvider>::Register(std::make_shared<AdmobBiddingIdsProvider>());

  AdDebugger::Log("Initializing the ad network SDK");
  // Subscribing before Initialize ensures that the callback can't be missed, however soon it
  // comes.
  AdNetwork().onInitialized.Subscribe(*this, &AdMaxProvider::OnNetworkInitialized);
  AdNetwork().SetTestDevices(AdsTestDevicesProvider::TestDevices());
  AdNetwork().Initialize();
}

void AdMaxProvider::OnNetworkInitialized() {
  AdDebugger::Log("The ad network SDK is initialized");
  AdDebugger::Log("Initializing Interstitial");
  _interstitial = CreateInterstitial();
  _rewardedVideo = CreateRewardedVideo();
  InitBanner();
  EventBus<MaxInitializedEvent>::Raise();
}

// The close callback also runs when the advertisement is refused, so a caller that continues its
// flow there isn't left waiting.
bool AdMaxProvider::ShowInterstitial(Action onClose) {
  if (RemoveAdsStatus::IsRemoveAds()) {
    AdDebugger::Log("Dont show interstitial: Remove ads");
  } else if (MayShowInterstitial()) {
    // From here Show is responsible for the callback, so this path must not reach the Call below.
    return _interstitial->Show(std::move(onClose));
  }
  Call(onClose);
  return false;
}

void AdMaxProvider::ShowRewardedVideo(Action onReceive) {
  if (!IsInitializedOrComplain()) return;
  if (!_rewardedVideo) return AdDebugger::LogError("Rewarded is not initialized");
  _rewardedVideo->Show(std::move(onReceive));
}

void AdMaxProvider::InitBanner() {
  AdDebugger::Log("Initializing Banner");
  if (RemoveAdsStatus::IsRemoveAds()) return AdDebugger::Log("Dont init banner: Remove ads");
  AdNetwork().Banner().Create(*_bannerId);
  AdNetwork().Banner().SetExtraParameter(*_bannerId, "adaptive_banner", "true");
  // _isBannerShowing is still unset if nobody has asked for the banner yet, so either call reaches
  // the network.
  ShowsBannerOnInit() ? ShowBanner() : HideBanner();
}

void AdMaxProvider::ShowBanner() {
  if (RemoveAdsStatus::IsRemoveAds()) return AdDebugger::Log("Dont show banner: Remove ads");
  if (!KnowsBannerOrComplain()) return;
  TraceBanner("Showing Banner");
  // An unset optional differs from both true and false, so the first request always goes through;
  // a second show in a row finds true and is skipped.
  if (std::exchange(_isBannerShowing, true) != true) AdNetwork().Banner().Show(*_bannerId);
}

void AdMaxProvider::HideBanner() {
  if (!KnowsBannerOrComplain()) return;
  TraceBanner("Hiding Banner");
  if (std::exchange(_isBannerShowing, false) != false) AdNetwork().Banner().Hide(*_bannerId);
}

void AdMaxProvider::DestroyBanner() {
  if (!KnowsBannerOrComplain()) return;
  TraceBanner("Destroying Banner");
  AdNetwork().Banner().Destroy(*_bannerId);
  // Recorded as hidden, so a later HideBanner doesn't reach the network for a destroyed banner.
  _isBannerShowing = false;
}

bool AdMaxProvider::IsInitializedOrComplain() const {
  if (!_isInitialized) AdDebugger::LogError(kNotInitialized);
  return _isInitialized;
}

bool AdMaxProvider::KnowsBannerOrComplain() const {
  if (!_bannerId) AdDebugger::LogError(kNotInitialized);
  return _bannerId.has_value();
}

}  // namespace boltara::ostra
