#pragma once

#include <map>

#include "contracts/analytics.h"
#include "contracts/attribution.h"
#include "contracts/coins.h"
#include "contracts/level_data.h"
#include "contracts/purchases.h"
#include "features/monetisation/diversity_config.h"
#include "features/monetisation/diversity_script.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara {

// Chooses the player's set of monetisation parameters: first by the campaign that brought them,
// later by what they buy, by how long they play and by what their advertisements are worth. The
// rest of the game reads the set through the contracts of diversity_rules.h.
class DiversityManager
    : public Component,
      public IDiversityService,
      public Needs<IDiversitySetting, ICoinService, IAdjustService, IIapService, IDiversityTracking,
                   ILevelPersistentDataService, IAdsSwitchToIapEcpmThresholdProvider,
                   IBlendedSwitchToAdsEcpmThresholdProvider, IEcpmSegmentSwitchPermission,
                   IEcpmSegmentBinDataAdsCampaignProvider, IEcpmSegmentBinDataBldCampaignProvider,
                   IFirebaseService> {
 public:
  void Init(IDiversitySetting& setting, ICoinService& coins, IAdjustService& attribution,
            IIapService& purchases, IDiversityTracking& tracking,
            ILevelPersistentDataService& levels, IAdsSwitchToIapEcpmThresholdProvider& adsThreshold,
            IBlendedSwitchToAdsEcpmThresholdProvider& blendedThreshold,
            IEcpmSegmentSwitchPermission& ecpmPermission,
            IEcpmSegmentBinDataAdsCampaignProvider& adsBins,
            IEcpmSegmentBinDataBldCampaignProvider& blendedBins,
            IFirebaseService& analytics) override;

  EDiversityType GetCurrentScriptType() const override { return _type.Value(); }
  void SwitchScript(EDiversityType type, bool isStart) override;
  std::string GetCurrentScriptJson() const override { return ToJsonText(CurrentScript()); }
  Subscription RegisterOnScriptChanged(const Object& owner,
                                       std::function<void(EDiversityType)> listener) override;

  // Ask again each time: a switch or a remote value replaces it.
  const DiversityScript& CurrentScript() const;
  int GetStartCoin() const { return CurrentScript().start_coin; }
  bool HasReachedLevel(int level) const { return _levels->CurrentLevel() >= level; }

  // The set of type none stands in for any type without its own.
  std::map<EDiversityType, Ref<ScriptableDiversityScript>> scripts;

 private:
  void OnStart() override;
  void ChooseByCampaign(EAdjustCampaign campaign);
  void OnPurchase(const std::string& sku);
  Task<> JudgeAfterAWhile();
  // Counts that many of the uncounted purchases, and moves the player on when they earn it.
  void JudgePurchases(int count);
  bool PurchaseEarnsSwitch() const;
  void OnNewMinute();
  bool HasOutstayedScript() const;
  void OnAdLoaded(double revenue);
  void SwitchByEcpm(EDiversityType type);
  void ReportBin(int bin);

  Ref<IDiversitySetting> _setting;
  Ref<ICoinService> _coins;
  Ref<IAdjustService> _attribution;
  Ref<IIapService> _purchases;
  Ref<IDiversityTracking> _tracking;
  Ref<ILevelPersistentDataService> _levels;
  Ref<IAdsSwitchToIapEcpmThresholdProvider> _adsThreshold;
  Ref<IBlendedSwitchToAdsEcpmThresholdProvider> _blendedThreshold;
  Ref<IEcpmSegmentSwitchPermission> _ecpmPermission;
  Ref<IEcpmSegmentBinDataAdsCampaignProvider> _adsBins;
  Ref<IEcpmSegmentBinDataBldCampaignProvider> _blendedBins;
  Ref<IFirebaseService> _analytics;

  VPrefs<EDiversityType> _type{"current_diversity_type", EDiversityType::ads};
  PrefsDateTime _enterTime{"diversity_enter_script_time"};
  PrefsInt _enterLevel{"diversity_enter_script_level", 1};
  PrefsInt _iapCount{"diversity_iap_count"};
  // Purchases that are paid for and not yet counted. Noted in the frame that completes the
  // purchase, so that no restart loses one.
  PrefsInt _uncountedPurchases{"diversity_iap_uncounted"};
  PrefsBool _firstTimeLoadedAds{"first_time_loaded_ads", true};
  Signal<EDiversityType> _onScriptChanged;
};

}  // namespace boltara
