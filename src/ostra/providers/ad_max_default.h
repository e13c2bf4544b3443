#pragma once

#include "ostra/providers/ad_config_max_default.h"
#include "ostra/providers/ad_max_provider.h"
#include "ostra/service/ad_service_base.h"

namespace boltara::ostra {

// The remote switch that lets an interstitial which pays more answer a rewarded request.
class CompareWithInterWhenShowRewardedPermission : public Object {
 public:
  static constexpr const char* RemoteConfigKey = "compare_with_inter_when_show_rewarded_permission";

  void Init();
  // False until the remote value has been read, which happens once.
  bool CanCompare() const { return _canCompare; }

 private:
  Task<> Read();

  bool _canCompare = false;
};

// The simplest provider: one unit for each format.
class AdMaxDefault final : public AdMaxProvider {
 public:
  AdMaxDefault() : AdMaxProvider(EAdProvider::MaxDefault) {}

  // Before Init, in place of the asset's ids.
  void Configure(AdUnitData data);
  void ShowRewardedVideo(Action onReceive) override;

 protected:
  void Start() override;
  Side CreateInterstitial() override;
  Side CreateRewardedVideo() override;
  bool MayShowInterstitial() const override;
  void TraceBanner(std::string_view step) const override { AdDebugger::Log(step); }

 private:
  bool InterstitialPaysMore() const;

  std::optional<AdUnitData> _adUnitData;
  CompareWithInterWhenShowRewardedPermission _compareWithInterWhenShowRewardedPermission;
};

using AdService_MaxDefault = BoundAdService<AdMaxDefault>;

}  // namespace boltara::ostra
