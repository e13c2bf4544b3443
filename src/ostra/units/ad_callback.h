#pragma once

#include <functional>
#include <map>
#include <string>

#include "ostra/core/ad_format.h"
#include "platform/ads/ad_network.h"

namespace boltara::ostra {

// Hands each callback of the ad network to those who registered for its unit id, and then to those
// who registered for ANY_ID. A handler lasts as long as its owner.
class AdCallback : Object {
  template <class... Records>
  using Handler = std::function<void(EAdFormat, const Records&...)>;
  using Id = const std::string&;

 public:
  static constexpr const char* ANY_ID = "*";

  static void RegisterOnAdLoadedEvent(Id id, const Object& owner, Handler<AdInfo> handler);
  static void RegisterOnAdLoadFailedEvent(Id id, const Object& owner, Handler<ErrorInfo> handler);
  static void RegisterOnAdDisplayedEvent(Id id, const Object& owner, Handler<AdInfo> handler);
  static void RegisterOnAdDisplayFailedEvent(Id id, const Object& owner,
                                             Handler<ErrorInfo, AdInfo> handler);
  static void RegisterOnAdClickedEvent(Id id, const Object& owner, Handler<AdInfo> handler);
  static void RegisterOnAdRevenuePaidEvent(Id id, const Object& owner, Handler<AdInfo> handler);
  static void RegisterOnAdReceivedRewardEvent(Id id, const Object& owner,
                                              Handler<AdReward, AdInfo> handler);
  static void RegisterOnAdHiddenEvent(Id id, const Object& owner, Handler<AdInfo> handler);

  // Subscribes to the network; the first registration makes the one router.
  AdCallback();

 private:
  template <class... Records>
  using Routes = std::map<std::string, Signal<EAdFormat, const Records&...>>;

  template <class... Records>
  void Route(AdFormatCallbacks::Callback<Records...>& callback, EAdFormat format,
             Routes<Records...>& routes);
  void RouteCommon(AdFormatCallbacks& ads, EAdFormat format);
  void RouteFullscreen(IFullscreenAds& ads, EAdFormat format);

  Routes<AdInfo> _onAdLoadedEvent;
  Routes<ErrorInfo> _onAdLoadFailedEvent;
  Routes<AdInfo> _onAdDisplayedEvent;
  Routes<ErrorInfo, AdInfo> _onAdDisplayFailedEvent;
  Routes<AdInfo> _onAdClickedEvent;
  Routes<AdInfo> _onAdRevenuePaidEvent;
  Routes<AdReward, AdInfo> _onAdReceivedRewardEvent;
  Routes<AdInfo> _onAdHiddenEvent;
};

}  // namespace boltara::ostra
