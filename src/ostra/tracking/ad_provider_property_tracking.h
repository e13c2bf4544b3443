/*
 * Writes the provider's enum name, in snake case, to a Firebase user property; a later call
 * replaces the value, so the property holds only the latest provider.
 */
#pragma once

#include "ostra/bridges/tracking.h"
#include "ostra/core/string_extension.h"
#include "ostra/service/ad_static.h"

namespace boltara::ostra {

// Tells the analysts which provider serves this player.
struct AdProviderPropertyTracking {
  static constexpr const char* AD_PROVIDER_PROPERTY = "ad_provider";

  static void TrackAdProvider(EAdProvider provider) {
    FirebaseTrackingUtility::SetUserProperty(AD_PROVIDER_PROPERTY,
                                             StringExtension::EnumToSnakeCase(provider));
  }
};

}  // namespace boltara::ostra
