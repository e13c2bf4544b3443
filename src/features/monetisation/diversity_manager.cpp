/*
 * Keeps the player's type in saved preferences and changes it through SwitchScript alone, which
 * also records when and at what level the type was entered. The first campaign picks the type;
 * after that purchases, the minute tick and the first loaded advertisement can replace it. A
 * purchase is noted in _uncountedPurchases, waits a moment, then passes into _iapCount, which the
 * switch rules read. CurrentScript looks up the set for the stored type, so readers meet a switch
 * at their next call.
 */
#include "features/monetisation/diversity_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/task/wait.h"
#include "features/clock/time_detector.h"
#include "platform/ads/loaded_revenue.h"

namespace boltara {
namespace {

using enum EDiversityType;

constexpr double kPurchaseDelaySeconds = 1;
constexpr int kPurchasesToLeaveGoogle = 2;

// An unlisted campaign throws before ChooseByCampaign has stored anything, so a later campaign can
// still choose.
EDiversityType TypeFor(EAdjustCampaign campaign) {
  switch (campaign) {
    case EAdjustCampaign::Ads:
      return ads;
    case EAdjustCampaign::Blended:
      return blended;
    case EAdjustCampaign::Iap:
      return iap;
    case EAdjustCampaign::Google:
      return google;
    case EAdjustCampaign::Organic:
      return organic;
    case EAdjustCampaign::Tapjoy:
      return tapjoy;
    default:
      throw std::out_of_range("campName is out of range: " + EnumName(campaign));
  }
}

}  // namespace

void DiversityManager::Init(IDiversitySetting& setting, ICoinService& coins,
                            IAdjustService& attribution, IIapService& purchases,
                            IDiversityTracking& tracking, ILevelPersistentDataService& levels,
                            IAdsSwitchToIapEcpmThresholdProvider& adsThreshold,
                            IBlendedSwitchToAdsEcpmThresholdProvider& blendedThreshold,
                            IEcpmSegmentSwitchPermission& ecpmPermission,
                            IEcpmSegmentBinDataAdsCampaignProvider& adsBins,
                            IEcpmSegmentBinDataBldCampaignProvider& blendedBins,
                            IFirebaseService& analytics) {
  _setting = setting;
  _coins = coins;
  _attribution = attribution;
  _purchases = purchases;
  _tracking = tracking;
  _levels = levels;
  _adsThreshold = adsThreshold;
  _blendedThreshold = blendedThreshold;
  _ecpmPermission = ecpmPermission;
  _adsBins = adsBins;
  _blendedBins = blendedBins;
  _analytics = analytics;
}

void DiversityManager::OnStart() {
  // Guarded, because a stored campaign is handed over within the call and may be unreadable.
  _attribution->RegisterOnGetCampaign(
      *this, [this](EAdjustCampaign campaign) { LogFailure([&] { ChooseByCampaign(campaign); }); });
  // Those of a run that ended within the wait are counted at once.
  JudgePurchases(_uncountedPurchases.Value());
  _purchases->RegisterOnIapSuccess(
      *this, [this](const IIapConfig& product) { OnPurchase(product.GetSku()); });
  TimeDetector::NewMinute().Subscribe(*this, &DiversityManager::OnNewMinute);
  if (_firstTimeLoadedAds.Value())
    SubscribeToLoadedRevenue(*this, [this](double revenue) { OnAdLoaded(revenue); });
  // An organic player whose purchases are already counted moves on at start, without having to buy
  // again.
  if (_type.Value() == organic && _iapCount.Value() > 0) SwitchScript(purchased, false);
}

// The set of type none must be present whenever another is missing, because at() throws without
// it.
const DiversityScript& DiversityManager::CurrentScript() const {
  return scripts.at(scripts.contains(_type.Value()) ? _type.Value() : none)->Value();
}

// isStart decides only which tracking event is sent; the stored values change either way.
void DiversityManager::SwitchScript(EDiversityType type, bool isStart) {
  _type.SetValue(type);
  _enterTime.SetValue(DateTime::UtcNow());
  _enterLevel.SetValue(_levels->GetCurrentLevel());
  // Raised after the type is stored, so that a listener that asks for CurrentScript gets the new
  // set.
  _onScriptChanged.Raise(type);
  if (isStart) {
    _tracking->TrackEventStart(type);
  } else {
    _tracking->TrackEventSwitch(type);
  }
}

Subscription DiversityManager::RegisterOnScriptChanged(
    const Object& owner, std::function<void(EDiversityType)> listener) {
  return _onScriptChanged.Subscribe(owner, std::move(listener));
}

void DiversityManager::ChooseByCampaign(EAdjustCampaign campaign) {
  // Tests the key and not the value, because an unset type already reads as ads. Once any switch
  // has stored a type, campaigns are ignored.
  if (_type.HasKey()) return;
  SwitchScript(TypeFor(campaign), true);
  // Follows the switch, so that start_coin comes from the set just chosen.
  if (!_coins->IsFirstTimeCoinChange()) _coins->SetCoin(GetStartCoin());
}

void DiversityManager::OnPurchase(const std::string& sku) {
  // An ignored SKU is not counted at all, so it does not bring a google player closer to leaving
  // either.
  if (std::ranges::count(_setting->IgnoreSkusPackToChangeToPurchasedScript(), sku) > 0) return;
  _uncountedPurchases.SetValue(SaturatedSum(_uncountedPurchases.Value(), 1));
  Run(JudgeAfterAWhile());
}

// Each purchase has its own wait and judges one, so two bought within the same second are still
// counted as two.
Task<> DiversityManager::JudgeAfterAWhile() {
  co_await Delay(kPurchaseDelaySeconds);
  JudgePurchases(1);
}

// The count is capped by what is still uncounted, so nothing is counted twice. With 3 left over
// from an earlier run, OnStart passes 3: _uncountedPurchases falls to 0, _iapCount rises by 3, and
// at most one switch follows.
void DiversityManager::JudgePurchases(int count) {
  count = std::min(count, _uncountedPurchases.Value());
  if (count <= 0) return;
  _uncountedPurchases.SetValue(_uncountedPurchases.Value() - count);
  _iapCount.SetValue(SaturatedSum(_iapCount.Value(), count));
  if (PurchaseEarnsSwitch()) SwitchScript(purchased, false);
}

// A google player stays at a count of 1 and leaves at 2. A purchased player is not listed, so
// buying again does not restart the levels counted from _enterLevel.
bool DiversityManager::PurchaseEarnsSwitch() const {
  const EDiversityType type = _type.Value();
  if (type == google) return _iapCount.Value() >= kPurchasesToLeaveGoogle;
  return type == blended || type == ads || type == iap || type == blended_ads || type == organic ||
         type == tapjoy;
}

void DiversityManager::OnNewMinute() {
  if (HasOutstayedScript()) SwitchScript(blended_ads, false);
}

bool DiversityManager::HasOutstayedScript() const {
  const DiversityScript& script = CurrentScript();
  // kNever is -1 and has to be ruled out first, or a difference of 0 would already exceed it.
  // Entered at level 20 with level_back_ads 5, the player stays at 25 and moves at 26.
  if (_type.Value() == purchased && script.level_back_ads != DiversityScript::kNever) {
    return std::int64_t{_levels->CurrentLevel()} - _enterLevel.Value() > script.level_back_ads;
  }
  if (_type.Value() == blended && script.day_active != DiversityScript::kNever) {
    return (DateTime::UtcNow() - _enterTime.Value()).TotalDays() > script.day_active;
  }
  return false;
}

void DiversityManager::OnAdLoaded(double revenue) {
  // The subscription outlives the first advertisement, so later loads in the same run end here.
  // The flag is cleared before the permission is asked, so a refusal uses up the one chance too.
  if (!_firstTimeLoadedAds.Value()) return;
  _firstTimeLoadedAds.SetValue(false);
  const EDiversityType type = _type.Value();
  Log::Info("Handle Ad Loaded: {} {}", revenue, EnumName(type));
  if (!_ecpmPermission->CanSwitch()) {
    Log::Info("Can't switch script, because ecpm segment switch is not enabled");
  } else if (type == ads) {
    // Revenue equal to the threshold keeps the type, here and for blended. The bin is reported
    // whether or not a switch took place, from the table of the type held before it.
    if (revenue > _adsThreshold->GetAdRevThreshold()) SwitchByEcpm(ads_ecpm_switch_iap);
    ReportBin(_adsBins->GetBin(revenue));
  } else if (type == blended) {
    if (revenue < _blendedThreshold->GetAdRevThreshold()) SwitchByEcpm(blended_ecpm_switch_ads);
    ReportBin(_blendedBins->GetBin(revenue));
  }
}

void DiversityManager::SwitchByEcpm(EDiversityType type) {
  Log::Info("Switch to {}", EnumName(type));
  SwitchScript(type, false);
}

// A bin is an index into bounds sorted highest first: with bounds 10, 5 and 1, a revenue of 6
// gives 1. Revenue under all of them gives 9999.
void DiversityManager::ReportBin(int bin) {
  _analytics->SetUserProperties("ecpm_segment_bin_group", std::to_string(bin));
}

}  // namespace boltara
