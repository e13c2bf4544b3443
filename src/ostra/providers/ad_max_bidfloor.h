#pragma once

#include "ostra/providers/ad_config_max_bidfloor.h"
#include "ostra/providers/ad_max_provider.h"
#include "ostra/service/ad_service_base.h"

namespace boltara::ostra {

// The provider with a WaterfallSide for each format.
class AdMaxBidfloor final : public AdMaxProvider {
 public:
  AdMaxBidfloor() : AdMaxProvider(EAdProvider::MaxBidfloor) {}

 protected:
  void Start() override;
  Side CreateInterstitial() override;
  Side CreateRewardedVideo() override;
  bool MayShowInterstitial() const override;
  bool ShowsBannerOnInit() const override { return _config.ShowBannerOnInit(); }

 private:
  // The asset, with the remote values of the start laid over it.
  AdConfig_MaxBidfloor _config;
};

using AdService_MaxBidfloor = BoundAdService<AdMaxBidfloor>;

}  // namespace boltara::ostra
