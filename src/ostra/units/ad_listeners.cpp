#include "ostra/units/ad_listeners.h"

#include "ostra/events/ad_events.h"
#include "ostra/service/ad_static.h"
#include "ostra/units/ad_callback.h"

namespace boltara::ostra {
namespace {

constexpr const char* kAny = AdCallback::ANY_ID;

}  // namespace

AdEventBusRaiser::AdEventBusRaiser() {
  AdCallback::RegisterOnAdLoadedEvent(kAny, *this, [](EAdFormat format, const AdInfo& ad) {
    EventBus<AdLoadedEvent>::Raise({ad.AdUnitIdentifier, format});
  });
  AdCallback::RegisterOnAdDisplayedEvent(kAny, *this, [](EAdFormat format, const AdInfo& ad) {
    EventBus<AdImpressionEvent>::Raise({ad.AdUnitIdentifier, format, AdStatic::GetAdsPosition()});
  });
  AdCallback::RegisterOnAdRevenuePaidEvent(kAny, *this, [](EAdFormat format, const AdInfo& ad) {
    EventBus<AdPaidEvent>::Raise({format, ad.Revenue});
  });
  AdCallback::RegisterOnAdClickedEvent(kAny, *this, [](EAdFormat format, const AdInfo&) {
    EventBus<AdClickEvent>::Raise({format});
  });
}

AdFullscreenShowingState::AdFullscreenShowingState() {
  AdCallback::RegisterOnAdDisplayedEvent(kAny, *this, [this](const auto&...) { Set(true); });
  AdCallback::RegisterOnAdHiddenEvent(kAny, *this, [this](const auto&...) { Set(false); });
}

void AdFullscreenShowingState::Set(bool isShowing) {
  _isShowing = isShowing;
  AdStatic::Get().IsFullscreenAdsShowing = isShowing;
}

}  // namespace boltara::ostra
