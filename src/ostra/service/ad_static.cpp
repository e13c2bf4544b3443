/*
 * Holds the placement, format and provider that the tracking code reads when it builds its
 * records, all in one global AdStatic. It also limits how often a request with nothing ready is
 * reported.
 */
#include "ostra/service/ad_static.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "ostra/tracking/ad_provider_property_tracking.h"
#include "ostra/tracking/ad_track.h"

namespace boltara::ostra {
namespace {

constexpr float kSecondsBetweenNotReadyReports = 5;

}  // namespace

AdStatic& AdStatic::Get() { return Global<AdStatic>(); }

void AdStatic::SetCurrentAdPosition(std::string position, EAdFormat format) {
  Get().CurrentAdPosition = std::move(position);
  Get().CurrentAdFormat = format;
}

std::string AdStatic::GetAdsPosition() {
  const EAdFormat format = Get().CurrentAdFormat;
  const bool isFullscreen = format == EAdFormat::Interstitial || format == EAdFormat::RewardedVideo;
  return isFullscreen ? Get().CurrentAdPosition : "";
}

void AdStatic::SetAdProvider(EAdProvider provider) {
  Get().CurrentAdProvider = provider;
  // The provider is already stored here, so a standard exception from tracking costs only the user
  // property and doesn't reach the caller.
  try {
    AdProviderPropertyTracking::TrackAdProvider(provider);
  } catch (const std::exception& error) {
    Log::Warning("Failed to track ad provider: {}", error.what());
  }
}

void AdStatic::RaiseAdShowFailNotReady(const std::string& position, EAdFormat format) {
  double& lastTime = Get()._lastTimeRaiseAdShowFailNotReady;
  // After a report at 10 seconds, one at 13 is dropped and one at 15 is sent. All formats share
  // this time.
  if (static_cast<float>(Time::Now() - lastTime) < kSecondsBetweenNotReadyReports) return;
  lastTime = Time::Now();
  AdTrack::TrackAdShowFailNotReadyEvent(position, format);
  // Comes after the failure is tracked, so that the failure carries the old opportunity's id and
  // not the new one's.
  AdTrack::StartOpportunity(format);
}

}  // namespace boltara::ostra
