#pragma once

#include "ostra/providers/ad_provider_base.h"

namespace boltara::ostra {

// One unit, loaded at once, after each close, every minute, and after a failure with a back-off.
class SingleUnitSide : public AdProviderBase {
 protected:
  SingleUnitSide(EAdFormat format, std::string id);

  void OnAdClosed(AdUnit& unit) override;

 private:
  void Load();
  void OnLoaded();
  void OnLoadFailed();

  AdUnit& _unit;
  int _retryCount = 0;
};

class InterstitialDefault final : public SingleUnitSide {
 public:
  explicit InterstitialDefault(std::string id)
      : SingleUnitSide(EAdFormat::Interstitial, std::move(id)) {}
};

class RewardVideoDefault final : public SingleUnitSide {
 public:
  explicit RewardVideoDefault(std::string id)
      : SingleUnitSide(EAdFormat::RewardedVideo, std::move(id)) {}

  // For the next close, whether or not it brought the reward.
  using AdProviderBase::SetOnClose;
};

}  // namespace boltara::ostra
