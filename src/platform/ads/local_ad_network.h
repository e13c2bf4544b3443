#pragma once

#include "platform/ads/local_banner_ads.h"
#include "platform/ads/local_fullscreen_ads.h"

namespace boltara {

// Serves a sample advertisement of our own, as "ads" in the service settings says.
class LocalAdNetwork final : public IAdNetwork {
 public:
  void SetTestDevices(const std::vector<std::string>& advertisingIds) override;
  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void Initialize() override;

  IFullscreenAds& Interstitial() override { return _interstitial; }
  IFullscreenAds& Rewarded() override { return _rewarded; }
  IBannerAds& Banner() override { return _banner; }

  float ScreenDensity() const override;
  bool IsReachable() const override;
  void ShowMediationDebugger() override;

 private:
  LocalAdServer _server;
  LocalFullscreenAds _interstitial{_server, LocalFullscreenAds::Kind::Interstitial};
  LocalFullscreenAds _rewarded{_server, LocalFullscreenAds::Kind::Rewarded};
  LocalBannerAds _banner{_server};
};

}  // namespace boltara
