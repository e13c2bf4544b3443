#pragma once

namespace boltara {

// From which level, and how often, each kind of advertisement may come.

class IAdsBannerService {
 public:
  virtual ~IAdsBannerService() = default;

  virtual int GetLevelShowBanner() const = 0;
};

class IBannerMenuShowPermission {
 public:
  virtual ~IBannerMenuShowPermission() = default;

  virtual bool CanShow() const = 0;
};

class IAdsBreakLevelService {
 public:
  virtual ~IAdsBreakLevelService() = default;

  virtual int GetLevelShowAdsBreak() const = 0;
  virtual int GetAdsBreakInterval() const = 0;
};

class IAdsIntervalService {
 public:
  virtual ~IAdsIntervalService() = default;

  virtual int GetInterstitialLevel() const = 0;
  virtual float GetAdsInterval() const = 0;
};

class ILoadRewardedPermission {
 public:
  virtual ~ILoadRewardedPermission() = default;

  virtual bool CanLoad() const = 0;
};

class IAppOpenAdsShowCondition {
 public:
  virtual ~IAppOpenAdsShowCondition() = default;

  virtual int SessionCount() const = 0;
};

// A name under which the SDK settings are registered.
class IAdsSetting {
 public:
  virtual ~IAdsSetting() = default;
};

}  // namespace boltara
