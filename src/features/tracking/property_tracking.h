/*
 * Declares three listeners of one pattern: Init receives the services, a lifecycle method
 * subscribes, and the callback writes the property. They share no state with each other, so each
 * can be added or left out alone.
 */
#pragma once

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/boosters.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara {

// Each of these keeps one user property up to date.

class AdjustGoogleIapCampaignPropertyTracking : public Component,
                                                public Needs<IAdjustService, IFirebaseService> {
 public:
  void Init(IAdjustService& attribution, IFirebaseService& analytics) override;

 private:
  void OnCreate() override;
  // Runs for each campaign name announced, and ignores blank ones.
  void OnCampaign(const std::string& campaign);

  Ref<IAdjustService> _attribution;
  Ref<IFirebaseService> _analytics;
};

class TotalAdsRevenueTracking : public Component, public Needs<IFirebaseService> {
 public:
  void Init(IFirebaseService& analytics) override { _analytics = analytics; }

 private:
  void OnStart() override;

  Ref<IFirebaseService> _analytics;
  // The running total is kept in the preferences under this key; with another key it would start
  // from zero.
  PrefsFloat _total{"TotalAdsRevenue"};
};

class TotalBooterTracking : public Component,
                            public Needs<IBoosterPersistentData, IFirebaseService> {
 public:
  void Init(IBoosterPersistentData& boosters, IFirebaseService& analytics) override;

 private:
  void OnStart() override;

  // Kept after subscribing, because each change asks it for the total anew.
  Ref<IBoosterPersistentData> _boosters;
  Ref<IFirebaseService> _analytics;
};

}  // namespace boltara
