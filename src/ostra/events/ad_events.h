#pragma once

#include <string>

#include "ostra/core/ad_format.h"
#include "ostra/events/event_bus.h"

// What the SDK tells its listeners: EventBus<AdPaidEvent>::Subscribe(owner, handler).
namespace boltara::ostra {

// The ad network has started.
struct MaxInitializedEvent {};

// Reserved for a second network; no provider raises it.
struct AdmobInitializedEvent {};

struct AdLoadedEvent {
  std::string AdUnit;
  EAdFormat Format = EAdFormat::None;
};

// A full-screen advertisement was displayed, or the banner expanded.
struct AdImpressionEvent {
  std::string AdUnit;
  EAdFormat Format = EAdFormat::None;
  // The placement of the last full-screen request.
  std::string Position;
};

struct AdPaidEvent {
  EAdFormat Format = EAdFormat::None;
  // In US dollars, for one impression.
  double Revenue = 0;
};

struct AdClickEvent {
  EAdFormat Format = EAdFormat::None;
};

}  // namespace boltara::ostra
