#pragma once

#include "ostra/providers/ad_config_bidfloor_super.h"
#include "ostra/providers/ad_provider_base.h"

namespace boltara::ostra {

// A default unit that is always kept loaded, and one attempt for each closed advertisement to beat
// its price: the three lowest floors above it are tried from the top down, until one loads.
class AdUnitProviderBase : public AdProviderBase {
 protected:
  AdUnitProviderBase(EAdFormat format, const AdUnitConfig_BidfloorSuper& config);

  void OnNothingToShow() override;
  void OnAdClosed(AdUnit& unit) override;

 private:
  AdUnit& CreateNamedUnit(const std::string& label, const std::string& adId, double floor);
  void CreateBidfloorUnits(std::vector<std::string> ids);

  void CheckLoadDefault();
  void LoadDefaultSuccess();
  void LoadDefaultFail();
  double GetDefaultAdRevenue() const;
  void CheckLoadBidfloor();
  void LoadBidfloorId(int index);

  AdUnit& _defaultAdUnit;
  // Lowest floor first.
  std::vector<AdUnit*> _bidfloorAdUnits;
  bool _flagBidfloorPermission = true;
  int _retryAttempt = 0;
  // The lowest index of the present attempt's window.
  int _botFloor = 0;
};

class InterstitialBidfloorSuper final : public AdUnitProviderBase {
 public:
  explicit InterstitialBidfloorSuper(const AdUnitConfig_BidfloorSuper& config)
      : AdUnitProviderBase(EAdFormat::Interstitial, config) {}
};

class RewardedBIdfloorSuper final : public AdUnitProviderBase {
 public:
  explicit RewardedBIdfloorSuper(const AdUnitConfig_BidfloorSuper& config)
      : AdUnitProviderBase(EAdFormat::RewardedVideo, config) {}
};

}  // namespace boltara::ostra
