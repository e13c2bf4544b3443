#pragma once

#include <string>
#include <vector>

#include "ostra/core/scriptable_setting.h"
#include "platform/device.h"

namespace boltara::ostra {

// A tier waits 2^attempt seconds before a retry, with the attempt between these two.
struct AdUnitLoadIntervalConfig {
  int MinAttempts = 0;
  int MaxAttempts = 6;
};
BOOST_DESCRIBE_STRUCT(AdUnitLoadIntervalConfig, (), (MinAttempts, MaxAttempts))

// The three tiers of one format.
struct AdUnitConfig_MaxBidfloor {
  std::vector<std::string> AllIds() const;

  std::string MainId;
  AdUnitLoadIntervalConfig MainIdLoadInterval{6, 7};
  // In waterfall order.
  std::vector<std::string> BfIds;
  AdUnitLoadIntervalConfig BfIdsLoadInterval{6, 7};
  // How many bid-floor units may be held loaded.
  int AdsCacheSize = 1;
  std::string BackUpId;
  AdUnitLoadIntervalConfig BackUpIdLoadInterval;
};
BOOST_DESCRIBE_STRUCT(AdUnitConfig_MaxBidfloor, (),
                      (MainId, MainIdLoadInterval, BfIds, BfIdsLoadInterval, AdsCacheSize, BackUpId,
                       BackUpIdLoadInterval))

struct AdConfig_MaxBidfloor : ScriptableSetting<AdConfig_MaxBidfloor> {
  static constexpr const char* AdsCacheSizeKey = "bidfloor_rewarded_ads_cache";

  AdUnitConfig_MaxBidfloor& Interstitial() { return ForDevice(interAndroid, interIOS); }
  AdUnitConfig_MaxBidfloor& Rewarded() { return ForDevice(rewardedAndroid, rewardedIOS); }
  const std::string& Banner() const { return ForDevice(bannerAndroid, bannerIOS); }
  bool ShowBannerOnInit() const { return ForDevice(showBannerOnInitAndroid, showBannerOnInitIos); }

  // Lays the remote "bidfloor_..." values over this platform's records. An empty or unreadable one
  // leaves its field as it is.
  void ParseConfig();

  AdUnitConfig_MaxBidfloor interAndroid;
  AdUnitConfig_MaxBidfloor rewardedAndroid;
  std::string bannerAndroid;
  bool showBannerOnInitAndroid = true;
  AdUnitConfig_MaxBidfloor interIOS;
  AdUnitConfig_MaxBidfloor rewardedIOS;
  std::string bannerIOS;
  bool showBannerOnInitIos = true;
};
BOOST_DESCRIBE_STRUCT(AdConfig_MaxBidfloor, (),
                      (interAndroid, rewardedAndroid, bannerAndroid, showBannerOnInitAndroid,
                       interIOS, rewardedIOS, bannerIOS, showBannerOnInitIos))

}  // namespace boltara::ostra
