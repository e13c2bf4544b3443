#pragma once

#include <string>

#include "ostra/core/ad_format.h"

namespace boltara::ostra {

enum class EAdProvider { Default, MaxDefault, MaxBidfloor, Admob, MaxBidfloorSuper };
BOOST_DESCRIBE_ENUM(EAdProvider, Default, MaxDefault, MaxBidfloor, Admob, MaxBidfloorSuper)

// What the SDK's records need to know of the last request.
class AdStatic {
 public:
  static AdStatic& Get();

  static void SetCurrentAdPosition(std::string position, EAdFormat format);
  // The placement of the last full-screen request.
  static std::string GetAdsPosition();
  // Also sets the user property "ad_provider".
  static void SetAdProvider(EAdProvider provider);
  // Reports a request that found nothing ready, at most once in five seconds.
  static void RaiseAdShowFailNotReady(const std::string& position, EAdFormat format);

  EAdProvider CurrentAdProvider = EAdProvider::Default;
  std::string CurrentAdPosition;
  EAdFormat CurrentAdFormat = EAdFormat::Interstitial;
  bool IsFullscreenAdsShowing = false;

 private:
  double _lastTimeRaiseAdShowFailNotReady = 0;
};

}  // namespace boltara::ostra
