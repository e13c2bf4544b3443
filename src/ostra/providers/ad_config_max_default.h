/*
 * Keeps one set of ad unit ids for Android and one for iOS, and hands the provider the set that
 * ForDevice picks.
 */
#pragma once

#include <string>

#include "ostra/core/scriptable_setting.h"
#include "platform/device.h"

namespace boltara::ostra {

struct AdUnitData {
  std::string interstitialId;
  std::string rewardedVideoId;
  std::string bannerId;
  // For app-open advertisements, which no provider shows.
  std::string aoaId;
};
// Boost.Describe sees just the members listed here, so a new field must be added to this list too.
BOOST_DESCRIBE_STRUCT(AdUnitData, (), (interstitialId, rewardedVideoId, bannerId, aoaId))

struct AdConfig_MaxDefault : ScriptableSetting<AdConfig_MaxDefault> {
  const AdUnitData& UnitData() const { return ForDevice(android, ios); }

  AdUnitData android;
  AdUnitData ios;
};
BOOST_DESCRIBE_STRUCT(AdConfig_MaxDefault, (), (android, ios))

}  // namespace boltara::ostra
