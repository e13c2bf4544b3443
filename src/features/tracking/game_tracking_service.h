/*
 * One component serves four tracking contracts, so that other features can call it without knowing
 * the class. The four services it works with arrive through Init, which has to run before any
 * callback or Track method that uses analytics. Its counting is private and driven by the
 * subscriptions made in Init and OnStart.
 */
#pragma once

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/booster_tracking.h"
#include "contracts/coins.h"
#include "contracts/diversity.h"
#include "contracts/level_data.h"
#include "contracts/purchases.h"
#include "contracts/tracking.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara {

// Keeps the user properties in step with the player, counts their impressions and their spend, and
// sends the booster and audience records for other features.
class GameTrackingService
    : public Component,
      public IBoosterTracking,
      public IDiversityTracking,
      public IAdjustTracking,
      public ITotalIAPProvider,
      public Needs<IFirebaseService, ILevelPersistentDataService, ICoinService, IIapService> {
 public:
  void Init(IFirebaseService& analytics, ILevelPersistentDataService& levels, ICoinService& coins,
            IIapService& purchases) override;

  void TrackBoosterUse(const std::string& boosterName, const std::string& placement) override;
  void TrackBoosterUse(eBoosterType boosterType, const std::string& placement) override;
  void TrackBoosterQuantityChange(eBoosterType boosterType, int value,
                                  const std::string& placement) override;
  void TrackEventStart(EDiversityType type) override;
  void TrackEventSwitch(EDiversityType type) override;
  void TrackAdjustCampaign(const std::string& campaign) override;
  // The stored sum that OnPurchase raises; purchases that were not announced to this component are
  // not in it.
  float TotalIAP() const override { return _iapValue.Value(); }

 private:
  void OnStart() override;
  void OnPurchase(const IIapConfig& product);
  // Takes the counter by reference, because it changes the stored value as well as reporting it.
  void Count(PrefsInt& counter, const std::string& property);
  void Report(const std::string& property, int value);

  // Set in Init and used without a null check afterwards.
  Ref<IFirebaseService> _analytics;
  // The key names the stored value, so a changed key would start the count afresh for players who
  // already have one.
  PrefsInt _interstitialImpressions{"interstitial_impression_count"};
  PrefsInt _rewardedImpressions{"rewarded_impression_count"};
  PrefsInt _iapCount{"iapCount"};
  // In whole dollars.
  PrefsFloat _iapValue{"iapValue"};
};

}  // namespace boltara
