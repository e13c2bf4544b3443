#pragma once

#include "ostra/core/global_service.h"

// What the game may tell the SDK about the player. Where it registers nothing, advertisements are
// not removed and loading is permitted.
namespace boltara::ostra {

class IRemoveAdsStatus {
 public:
  virtual ~IRemoveAdsStatus() = default;

  virtual bool IsRemoveAds() const = 0;
};

class IAdInterstitialLoadPermission {
 public:
  virtual ~IAdInterstitialLoadPermission() = default;

  virtual bool CanLoad() const = 0;
};

class IAdRewardedLoadPermission {
 public:
  virtual ~IAdRewardedLoadPermission() = default;

  virtual bool CanLoad() const = 0;
};

struct RemoveAdsStatus {
  static bool IsRemoveAds();
};

struct AdLoadPermission {
  static bool CanLoadInterstitial();
  static bool CanLoadRewarded();
};

}  // namespace boltara::ostra
