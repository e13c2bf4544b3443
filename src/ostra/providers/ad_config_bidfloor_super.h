#pragma once

#include <string>
#include <vector>

#include "ostra/core/scriptable_setting.h"
#include "ostra/core/utility.h"

namespace boltara::ostra {

struct AdUnitConfig_BidfloorSuper {
  std::vector<std::string> AllIds() const;

  std::string DefaultId;
  std::vector<std::string> BidfloorIds;
};
BOOST_DESCRIBE_STRUCT(AdUnitConfig_BidfloorSuper, (), (DefaultId, BidfloorIds))

struct AdConfig_BidfloorSuper : ScriptableSetting<AdConfig_BidfloorSuper> {
  const AdUnitConfig_BidfloorSuper& Interstitial() const {
    return Utility::ForPlatform(interAndroid, interIos);
  }
  const AdUnitConfig_BidfloorSuper& Rewarded() const {
    return Utility::ForPlatform(rewardedAndroid, rewardedIos);
  }
  const std::string& Banner() const { return Utility::ForPlatform(bannerAndroid, bannerIos); }

  // Lays a JSON object with these fields' names over them: all of it, or after an error line none.
  // A member that is absent or null changes nothing; a record without BidfloorIds has none.
  void ParseConfig(const std::string& rawData);

  AdUnitConfig_BidfloorSuper interAndroid;
  AdUnitConfig_BidfloorSuper rewardedAndroid;
  std::string bannerAndroid;
  AdUnitConfig_BidfloorSuper interIos;
  AdUnitConfig_BidfloorSuper rewardedIos;
  std::string bannerIos;
};
BOOST_DESCRIBE_STRUCT(AdConfig_BidfloorSuper, (),
                      (interAndroid, rewardedAndroid, bannerAndroid, interIos, rewardedIos,
                       bannerIos))

}  // namespace boltara::ostra
