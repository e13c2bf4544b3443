#pragma once

#include "ostra/providers/ad_config_bidfloor_super.h"
#include "ostra/providers/ad_max_provider.h"
#include "ostra/service/ad_service_base.h"

namespace boltara::ostra {

// The provider with an AdUnitProviderBase for each format. It waits for remote configuration, where
// its floors come from, and refuses banner requests until then.
class AdMaxBidfloorSuper final : public AdMaxProvider {
 public:
  static constexpr const char* MAX_BIDFLOOR_SUPER_REMOTE_CONFIG_KEY =
      "max_bidfloor_super_remote_config_key";

  AdMaxBidfloorSuper() : AdMaxProvider(EAdProvider::MaxBidfloorSuper) {}

 protected:
  void Start() override;
  Side CreateInterstitial() override;
  Side CreateRewardedVideo() override;
  bool MayShowInterstitial() const override;

 private:
  Task<> StartWhenConfigured();

  AdConfig_BidfloorSuper _config;
};

using AdService_MaxBidfloorSuper = BoundAdService<AdMaxBidfloorSuper>;

}  // namespace boltara::ostra
