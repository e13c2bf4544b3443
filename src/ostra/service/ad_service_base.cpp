/*
 * Stands between the game and the chosen provider, and answers for it while there is none: queries
 * return false, and requests log a warning and do nothing more, except that an interstitial still
 * runs onClose. Full-screen requests store their placement in AdStatic before the provider is
 * called, so that records made during the show can read it.
 */
#include "ostra/service/ad_service_base.h"

#include "engine/core/log.h"
#include "ostra/bridges/permissions.h"
#include "ostra/service/ad_static.h"

namespace boltara::ostra {

bool AdServiceBase::IsInterstitialReady() const {
  return _provider && _provider->IsInterstitialReady();
}

bool AdServiceBase::ShowInterstitial(const std::string& placement, Action onClose) {
  // The removal of ads is tested first, so a player without ads causes no warning. Rewarded videos
  // don't make this test.
  if (RemoveAdsStatus::IsRemoveAds() || !HasProviderOrWarn()) {
    Call(onClose);
    return false;
  }
  AdStatic::SetCurrentAdPosition(placement, EAdFormat::Interstitial);
  return _provider->ShowInterstitial(std::move(onClose));
}

bool AdServiceBase::IsRewardedVideoReady() const {
  return _provider && _provider->IsRewardedVideoReady();
}

void AdServiceBase::ShowRewardedVideo(const std::string& placement, Action onReceive) {
  if (!HasProviderOrWarn()) return;
  AdStatic::SetCurrentAdPosition(placement, EAdFormat::RewardedVideo);
  _provider->ShowRewardedVideo(std::move(onReceive));
}

bool AdServiceBase::IsBannerShowing() const { return _provider && _provider->IsBannerShowing(); }

void AdServiceBase::ShowBanner() {
  if (HasProviderOrWarn()) _provider->ShowBanner();
}

void AdServiceBase::HideBanner() {
  if (HasProviderOrWarn()) _provider->HideBanner();
}

void AdServiceBase::DestroyBanner() {
  if (HasProviderOrWarn()) _provider->DestroyBanner();
}

void AdServiceBase::StartProvider(std::unique_ptr<IAdProvider> provider) {
  // Stored before Init, so that a call coming back to this service during Init finds the provider.
  // The pointer must not be null.
  _provider = std::move(provider);
  _provider->Init();
}

bool AdServiceBase::HasProviderOrWarn() const {
  if (!_provider) Log::Warning("Ad provider is not initialized.");
  return _provider != nullptr;
}

}  // namespace boltara::ostra
