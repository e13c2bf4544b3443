#pragma once

#include "ostra/providers/ad_config_max_bidfloor.h"
#include "ostra/providers/ad_provider_base.h"

namespace boltara::ostra {

// Three tiers, each on a back-off of its own. The backup is always kept loaded; the bid-floor units
// are tried in order until their cache is full; the main unit is loaded only while it is not.
class WaterfallSide : public AdProviderBase {
 protected:
  WaterfallSide(EAdFormat format, const AdUnitConfig_MaxBidfloor& config);

  void OnNothingToShow() override;
  void OnAdClosed(AdUnit& unit) override;

 private:
  struct Tier {
    const char* name;
    void (WaterfallSide::*check)();
    AdUnitLoadIntervalConfig interval;
    int attempt = interval.MinAttempts;
  };

  AdUnit& CreateTierUnit(const std::string& adId, const std::string& label);
  Task<> FirstChecks();

  void CheckLoadDefault();
  void CheckLoadBf();
  void CheckLoadMain();
  void LoadBf(size_t index);
  void LoadBfSuccess();
  void LoadForTier(AdUnit& unit, Tier& tier);

  void Succeed(Tier& tier);
  void Fail(Tier& tier);
  void CheckLater(Tier& tier);
  bool HasOnePendingCheck(const Tier& tier) const;
  bool IsAdsCacheFull() const;
  void LogLoad(const Tier& tier) const;

  Tier _mainTier, _bfTier, _defaultTier;
  int _adsCacheSize;
  AdUnit* _main;
  std::vector<AdUnit*> _bfs;
  AdUnit* _default;
  TaskHandle _pendingBfCheck;
};

class InterstitialBidfloor final : public WaterfallSide {
 public:
  explicit InterstitialBidfloor(const AdUnitConfig_MaxBidfloor& config)
      : WaterfallSide(EAdFormat::Interstitial, config) {}
};

// Its bid-floor tier has at most one check pending, and pauses before it fills its cache further.
class RewardedBidfloor final : public WaterfallSide {
 public:
  explicit RewardedBidfloor(const AdUnitConfig_MaxBidfloor& config)
      : WaterfallSide(EAdFormat::RewardedVideo, config) {}
};

}  // namespace boltara::ostra
