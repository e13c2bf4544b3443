#pragma once

#include "contracts/ads.h"
#include "contracts/ads_rules.h"
#include "contracts/level_data.h"
#include "framework/services/needs.h"

namespace boltara {

// The developer's rules: interstitials from the start, with no pause between them.
class CheatAdsInterval final : public IAdsIntervalService {
 public:
  int GetInterstitialLevel() const override { return 0; }
  float GetAdsInterval() const override { return 0; }
};

// Applies the game's own rules to each request for an advertisement before the SDK gets it, and
// announces an interstitial with the ad-break notice.
class AdsService final : public Component,
                         public IAdsService,
                         public Needs<IAdsIntervalService*, ILevelPersistentDataService*,
                                      IRemoveAdsService, IPopupAdsBreakService, IAdsBannerService> {
 public:
  void Init(IAdsIntervalService* intervalRules, ILevelPersistentDataService* levels,
            IRemoveAdsService& removeAds, IPopupAdsBreakService& notice,
            IAdsBannerService& bannerRules) override;

  bool IsRewardedReady() const override;
  void ShowRewarded(const std::string& position, Action onClaim, Action onFail) override;
  bool CanShowInterstitial() const override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(const std::string& position, Action onClose) override;
  bool ShowAdsBreakLevel(const std::string& position, Action onClose) override;
  void ForceDoneAdsInterval() override;
  void CheatAdsInterval() override { _intervalRules = &_cheatRules; }

  bool IsBannerShowing() const;
  void ShowBanner();
  void HideBanner() override;
  void DestroyBanner() override;
  float GetBannerHeight() const override;
  void CheckShowBanner() override;

  bool IsRemoveAds() const { return _removeAds->IsRemoveAds(); }

 protected:
  void OnStart() override;

 private:
  bool IsLevelEnough() const;
  float Interval() const;
  float SecondsSinceInterstitial() const;
  // Logs or reports why not.
  bool AllowsInterstitial(const std::string& position) const;
  Task<> ShowAfterNotice(std::string position, Action onClose);

  const IAdsIntervalService* _intervalRules = nullptr;
  const ILevelPersistentDataService* _levels = nullptr;
  const IRemoveAdsService* _removeAds = nullptr;
  Ref<IPopupAdsBreakService> _notice;
  const IAdsBannerService* _bannerRules = nullptr;
  boltara::CheatAdsInterval _cheatRules;
  float _lastTimeShowAds = 0;
};

// Without a level store every level counts as reached, after an error line.
bool HasReachedLevel(const ILevelPersistentDataService* levels, int level);

}  // namespace boltara
