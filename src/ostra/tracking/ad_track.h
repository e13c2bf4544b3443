#pragma once

#include <string>

#include "ostra/core/ad_format.h"
#include "platform/ads/ad_network.h"

// The "ad_track" stream. Each format has one open opportunity, with a random id: it lasts from when
// the provider starts to wait for an advertisement until that is shown or fails to show. A step
// that belongs to an opportunity is dropped while its format has none.
namespace boltara::ostra {

class AdTrack {
 public:
  static void StartOpportunity(EAdFormat format);
  // Only the first of an opportunity is sent.
  static void OpportunitySuccess(EAdFormat format);
  static void TrackAdShowFailNotReadyEvent(const std::string& position, EAdFormat format);
};

// The steps that come from the network's callbacks.
class AdTrackMax {
 public:
  static void TrackAdLoadSuccessEvent(EAdFormat format, const AdInfo& adInfo);
  static void TrackShowSuccessEvent(EAdFormat format, const AdInfo* adInfo);
  static void TrackAdShowFailEvent(EAdFormat format, const ErrorInfo& error);
  static void TrackAdShowEndEvent(EAdFormat format, const AdInfo& adInfo);
  static void TrackAdClickEvent(EAdFormat format, const AdInfo& adInfo);
};

}  // namespace boltara::ostra
