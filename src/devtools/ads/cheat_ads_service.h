#pragma once

#include "contracts/ads.h"
#include "engine/scene/component.h"

namespace boltara {

// Every advertisement is ready and ends at once, on the next frame, as if it had been watched; no
// banner shows.
class InstantAds : public Component, public IAdsService {
 public:
  bool IsRewardedReady() const override { return true; }
  void ShowRewarded(const std::string& position, Action onClaim, Action onFail = {}) override;
  bool CanShowInterstitial() const override { return true; }
  bool IsInterstitialReady() const override { return true; }
  void ShowInterstitial(const std::string& position, Action onClose = {}) override;
  bool ShowAdsBreakLevel(const std::string& position, Action onClose = {}) override;
  void ForceDoneAdsInterval() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  float GetBannerHeight() const override { return 0; }
  void CheckShowBanner() override {}
  void CheatAdsInterval() override {}

 private:
  void Answer(Action callback);
};

// Stands in for the advertisement service for the rest of the run, once a tester has asked for it.
class CheatAdsService final : public InstantAds {
 public:
  static constexpr const char* kObjectName = "CheatAdsService";

 protected:
  void OnCreate() override;
};

}  // namespace boltara
