/*
 * Decides whether an advertisement may run before the SDK is asked to show it. An ordinary
 * interstitial must pass four checks: ads not removed, level, interval and readiness. A break
 * inside a level needs only the first and last, and neither reads nor resets the interval. Both
 * then show the notice, wait a second and call the SDK; a refused request runs its close callback
 * at once.
 */
#include "features/ads/ads_service.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "ostra/service/ad_service.h"
#include "ostra/service/ad_static.h"
#include "platform/ads/ad_network.h"

namespace boltara {
namespace {

using ostra::AdStatic;
using ostra::EAdFormat;

constexpr float kDefaultInterval = 90;
constexpr double kNoticeSeconds = 1;

ostra::IAdService& Sdk() { return ostra::ServiceLocator::Global().Get<ostra::IAdService>(); }

}  // namespace

bool HasReachedLevel(const ILevelPersistentDataService* levels, int level) {
  if (!levels) Log::Error("Level service is null");
  return !levels || levels->CurrentLevel() >= level;
}

void AdsService::Init(IAdsIntervalService* intervalRules, ILevelPersistentDataService* levels,
                      IRemoveAdsService& removeAds, IPopupAdsBreakService& notice,
                      IAdsBannerService& bannerRules) {
  _intervalRules = intervalRules;
  _levels = levels;
  _removeAds = &removeAds;
  _notice = notice;
  _bannerRules = &bannerRules;
}

void AdsService::OnStart() { Sdk().Init(); }

bool AdsService::IsRewardedReady() const { return Sdk().IsRewardedVideoReady(); }

void AdsService::ShowRewarded(const std::string& position, Action onClaim, Action onFail) {
  if (IsRewardedReady()) return Sdk().ShowRewardedVideo(position, std::move(onClaim));
  AdStatic::RaiseAdShowFailNotReady(position, EAdFormat::RewardedVideo);
  Call(onFail);
}

bool AdsService::CanShowInterstitial() const {
  // The same conditions as AllowsInterstitial without its logs and report, so a change to one
  // belongs in both.
  return !IsRemoveAds() && IsLevelEnough() && SecondsSinceInterstitial() >= Interval() &&
         IsInterstitialReady();
}

bool AdsService::IsInterstitialReady() const { return Sdk().IsInterstitialReady(); }

void AdsService::ShowInterstitial(const std::string& position, Action onClose) {
  if (!AllowsInterstitial(position)) return Call(onClose);
  // Stamped at the request, not when the advertisement appears, so a second request during the
  // notice already fails any interval longer than the notice.
  _lastTimeShowAds = static_cast<float>(Time::Now());
  Run(ShowAfterNotice(position, std::move(onClose)));
}

bool AdsService::AllowsInterstitial(const std::string& position) const {
  if (IsRemoveAds()) {
    Log::Info("Dont show interstitial: Remove ads");
  } else if (!IsLevelEnough()) {
    Log::Info("Show Inter Fail: level not enough");
  } else if (const float elapsed = SecondsSinceInterstitial(); elapsed < Interval()) {
    Log::Info("Show Inter Fail: interval not enough: {} < {}", elapsed, Interval());
  } else if (!IsInterstitialReady()) {
    Log::Info("Show Inter Fail: interstitial not ready");
    AdStatic::RaiseAdShowFailNotReady(position, EAdFormat::Interstitial);
  } else {
    return true;
  }
  return false;
}

bool AdsService::ShowAdsBreakLevel(const std::string& position, Action onClose) {
  if (IsRemoveAds()) {
    Log::Info("Dont show interstitial: Remove ads");
  } else if (!IsInterstitialReady()) {
    AdStatic::RaiseAdShowFailNotReady(position, EAdFormat::Interstitial);
  } else {
    Run(ShowAfterNotice(position, std::move(onClose)));
    return true;
  }
  // On a refusal the callback runs before the caller sees false.
  Call(onClose);
  return false;
}

// The position is taken by value, because the coroutine resumes when the caller's string may be
// gone.
Task<> AdsService::ShowAfterNotice(std::string position, Action onClose) {
  _notice->ShowPopup();
  co_await Delay(kNoticeSeconds);
  // Captures the notice and not this, so closing reads no field of the component.
  Sdk().ShowInterstitial(position, [notice = _notice, onClose] {
    notice->HidePopup();
    Call(onClose);
  });
}

// Now minus the lowest float exceeds any ordinary interval, so the next interval check passes.
void AdsService::ForceDoneAdsInterval() { _lastTimeShowAds = std::numeric_limits<float>::lowest(); }

bool AdsService::IsLevelEnough() const {
  return HasReachedLevel(_levels, _intervalRules ? _intervalRules->GetInterstitialLevel() : 0);
}

float AdsService::Interval() const {
  return _intervalRules ? _intervalRules->GetAdsInterval() : kDefaultInterval;
}

float AdsService::SecondsSinceInterstitial() const {
  // The stamp starts at 0, so the first wait counts from the clock's zero: at 40 seconds, with the
  // default interval of 90, a request is refused.
  return static_cast<float>(Time::Now()) - _lastTimeShowAds;
}

bool AdsService::IsBannerShowing() const { return Sdk().IsBannerShowing(); }
void AdsService::ShowBanner() { Sdk().ShowBanner(); }
void AdsService::HideBanner() { Sdk().HideBanner(); }
void AdsService::DestroyBanner() { Sdk().DestroyBanner(); }

float AdsService::GetBannerHeight() const {
  if (!IsBannerShowing()) return 0;
  return AdNetwork().Banner().AdaptiveHeight() * AdNetwork().ScreenDensity();
}

void AdsService::CheckShowBanner() {
  if (IsRemoveAds()) return;
  // Below the required level the banner is actively hidden, not just left unshown.
  HasReachedLevel(_levels, _bannerRules->GetLevelShowBanner()) ? ShowBanner() : HideBanner();
}

}  // namespace boltara
