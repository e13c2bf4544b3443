#include "platform/ads/local_banner_ads.h"

#include "engine/scene/node.h"
#include "platform/ads/sample_advertisement.h"

namespace boltara {
namespace {

void Record(std::string_view call, const std::string& unit) {
  LocalAdServer::Record(call, Json::Object({{"unit", unit}}));
}

}  // namespace

void LocalBannerAds::Create(const std::string& unit) {
  Record("create_banner", unit);
  if (_banners[unit].state == State::Absent) Load(unit);
}

void LocalBannerAds::SetExtraParameter(const std::string& unit, const std::string& key,
                                       const std::string& value) {
  _server.Record("banner_parameter", Json::Object({{"unit", unit}, {key, value}}));
}

void LocalBannerAds::Show(const std::string& unit) {
  Record("show_banner", unit);
  Banner& banner = _banners[unit];
  banner.isWanted = true;
  if (banner.state == State::Empty) Load(unit);
  Refresh(banner);
}

void LocalBannerAds::Hide(const std::string& unit) {
  Record("hide_banner", unit);
  _banners[unit].isWanted = false;
  Refresh(_banners[unit]);
}

void LocalBannerAds::Destroy(const std::string& unit) {
  Record("destroy_banner", unit);
  const Banner banner = std::exchange(_banners[unit], {});
  if (banner.strip) banner.strip->Destroy();
}

void LocalBannerAds::Load(const std::string& unit) {
  _banners[unit].state = State::Loading;
  _server.Request("banner", unit, [this, unit](const LocalAdServer::Answer& answer) {
    Banner& banner = _banners[unit];
    if (banner.state != State::Loading) return;
    banner.state = answer ? State::Loaded : State::Empty;
    if (!answer) return onLoadFailed.Raise(unit, answer.error());
    banner.ad = *answer;
    Refresh(banner);
    onLoaded.Raise(unit, *answer);
  });
}

void LocalBannerAds::Refresh(Banner& banner) {
  if (banner.strip) return banner.strip->SetActive(banner.isWanted);
  if (banner.state != State::Loaded || !banner.isWanted) return;
  const AdInfo ad = banner.ad;
  banner.strip = OpenSampleBanner([this, ad] { Expand(ad); });
  _server.Later([this, ad] { onRevenuePaid.Raise(ad.AdUnitIdentifier, ad); });
}

void LocalBannerAds::Expand(const AdInfo& ad) {
  if (_server.onScreen) return;
  _server.onScreen = SampleAdvertisement::Open(
      {.onClose = [this, ad] { onCollapsed.Raise(ad.AdUnitIdentifier, ad); }});
  onClicked.Raise(ad.AdUnitIdentifier, ad);
  onExpanded.Raise(ad.AdUnitIdentifier, ad);
}

}  // namespace boltara
