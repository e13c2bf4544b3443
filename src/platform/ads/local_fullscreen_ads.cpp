#include "platform/ads/local_fullscreen_ads.h"

#include "platform/ads/sample_advertisement.h"

namespace boltara {

void LocalFullscreenAds::SetExtraParameter(const std::string& unit, const std::string& key,
                                           const std::string& value) {
  _server.Record("extra_parameter", Json::Object({{"unit", unit}, {"key", key}, {"value", value}}));
}

void LocalFullscreenAds::Load(const std::string& unit) {
  _server.Request(Format(), unit, [this, unit](const LocalAdServer::Answer& answer) {
    if (answer) _loaded.insert_or_assign(unit, *answer);
    if (IsReady(unit)) {
      onLoaded.Raise(unit, AdInfo(_loaded.at(unit)));
    } else {
      onLoadFailed.Raise(unit, answer.error());
    }
  });
}

void LocalFullscreenAds::Show(const std::string& unit) {
  _server.Record("show", Json::Object({{"unit", unit}, {"format", Format()}}));
  if (!IsReady(unit)) return FailToDisplay({.AdUnitIdentifier = unit}, "The ad is not ready");
  if (_server.onScreen) return FailToDisplay(_loaded.at(unit), "Another ad is showing");
  const AdInfo ad = _loaded.extract(unit).mapped();
  if (_server.Setting(unit, "displayFails").Or(false)) {
    return FailToDisplay(ad, "The ad failed to display");
  }
  Display(ad);
}

void LocalFullscreenAds::FailToDisplay(const AdInfo& ad, const std::string& reason) {
  _server.Later([=, this] {
    onDisplayFailed.Raise(ad.AdUnitIdentifier, LocalAdServer::Failure(reason), ad);
  });
}

void LocalFullscreenAds::Display(const AdInfo& ad) {
  const auto report = [this, ad](Callback<AdInfo>& callback) -> Action {
    return [this, ad, &callback] {
      _server.Later([ad, &callback] { callback.Raise(ad.AdUnitIdentifier, ad); });
    };
  };
  SampleAdvertisement::Listeners listeners{.onClick = report(onClicked),
                                           .onClose = report(onHidden)};
  if (_kind == Kind::Rewarded) {
    listeners.onReward = [this, ad] {
      onRewardReceived.Raise(ad.AdUnitIdentifier, {.Label = "reward", .Amount = 1}, ad);
    };
  }
  _server.onScreen = SampleAdvertisement::Open(std::move(listeners));
  report(onDisplayed)();
  report(onRevenuePaid)();
}

}  // namespace boltara
