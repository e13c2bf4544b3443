/*
 * Fans the network's callbacks out to handlers registered for one unit id or for ANY_ID. The
 * constructor subscribes once to each network callback and points it at a table of signals keyed
 * by id; the Register functions add handlers to those tables in the global instance. Callbacks
 * raised before that instance is made are not routed.
 */
#include "ostra/units/ad_callback.h"

#include "engine/core/global.h"

namespace boltara::ostra {

AdCallback::AdCallback() {
  IAdNetwork& network = AdNetwork();
  RouteFullscreen(network.Interstitial(), EAdFormat::Interstitial);
  RouteFullscreen(network.Rewarded(), EAdFormat::RewardedVideo);
  Route(network.Rewarded().onRewardReceived, EAdFormat::RewardedVideo, _onAdReceivedRewardEvent);
  RouteCommon(network.Banner(), EAdFormat::Banner);
  // Banners have no displayed or hidden route of their own here, so expanding counts as displayed
  // and collapsing as hidden. Handlers for those events therefore see banners too, and must look
  // at the format if that matters.
  Route(network.Banner().onExpanded, EAdFormat::Banner, _onAdDisplayedEvent);
  Route(network.Banner().onCollapsed, EAdFormat::Banner, _onAdHiddenEvent);
}

template <class... Records>
void AdCallback::Route(AdFormatCallbacks::Callback<Records...>& callback, EAdFormat format,
                       Routes<Records...>& routes) {
  // The lambda keeps a reference to a table that is a member of this object, so the table must
  // live as long as the subscription.
  callback.Subscribe(*this, [&routes, format](Id id, const Records&... records) {
    // Handlers of the unit run before those of ANY_ID. An event whose id is ANY_ID itself skips
    // this line, or its handlers would run twice.
    if (id != ANY_ID) routes[id].Raise(format, records...);
    routes[ANY_ID].Raise(format, records...);
  });
}

void AdCallback::RouteCommon(AdFormatCallbacks& ads, EAdFormat format) {
  Route(ads.onLoaded, format, _onAdLoadedEvent);
  Route(ads.onLoadFailed, format, _onAdLoadFailedEvent);
  Route(ads.onClicked, format, _onAdClickedEvent);
  Route(ads.onRevenuePaid, format, _onAdRevenuePaidEvent);
}

// Adds the full-screen events to the common four. The reward is routed apart, in the constructor,
// because only rewarded ads have it.
void AdCallback::RouteFullscreen(IFullscreenAds& ads, EAdFormat format) {
  RouteCommon(ads, format);
  Route(ads.onDisplayed, format, _onAdDisplayedEvent);
  Route(ads.onDisplayFailed, format, _onAdDisplayFailedEvent);
  Route(ads.onHidden, format, _onAdHiddenEvent);
}

// This and the functions below differ only in the table they use. An id with no entry yet gets one
// here, so handlers can be registered before the unit's first event.
void AdCallback::RegisterOnAdLoadedEvent(Id id, const Object& owner, Handler<AdInfo> handler) {
  Global<AdCallback>()._onAdLoadedEvent[id].Subscribe(owner, std::move(handler));
}

void AdCallback::RegisterOnAdLoadFailedEvent(Id id, const Object& owner,
                                             Handler<ErrorInfo> handler) {
  Global<AdCallback>()._onAdLoadFailedEvent[id].Subscribe(owner, std::move(handler));
}

void AdCallback::RegisterOnAdDisplayedEvent(Id id, const Object& owner, Handler<AdInfo> handler) {
  Global<AdCallback>()._onAdDisplayedEvent[id].Subscribe(owner, std::move(handler));
}

// The handler gets the error before the ad, unlike the other events, which carry just one of them
// or a reward and the ad.
void AdCallback::RegisterOnAdDisplayFailedEvent(Id id, const Object& owner,
                                                Handler<ErrorInfo, AdInfo> handler) {
  Global<AdCallback>()._onAdDisplayFailedEvent[id].Subscribe(owner, std::move(handler));
}

void AdCallback::RegisterOnAdClickedEvent(Id id, const Object& owner, Handler<AdInfo> handler) {
  Global<AdCallback>()._onAdClickedEvent[id].Subscribe(owner, std::move(handler));
}

void AdCallback::RegisterOnAdRevenuePaidEvent(Id id, const Object& owner, Handler<AdInfo> handler) {
  Global<AdCallback>()._onAdRevenuePaidEvent[id].Subscribe(owner, std::move(handler));
}

void AdCallback::RegisterOnAdReceivedRewardEvent(Id id, const Object& owner,
                                                 Handler<AdReward, AdInfo> handler) {
  Global<AdCallback>()._onAdReceivedRewardEvent[id].Subscribe(owner, std::move(handler));
}

void AdCallback::RegisterOnAdHiddenEvent(Id id, const Object& owner, Handler<AdInfo> handler) {
  Global<AdCallback>()._onAdHiddenEvent[id].Subscribe(owner, std::move(handler));
}

}  // namespace boltara::ostra
