/*
 * Answers the questions that other features ask about monetisation from the manager's current set.
 * Serve adds an answerer to the manager's node, registers it under its contracts and hands it the
 * manager. The answerers hold no copy of the set: each call goes back through the manager, so a
 * switch of type changes the next answer without registering anything again. Plain flags and first
 * levels share two templates, while contracts that ask for more have structs of their own.
 */
#include "features/monetisation/diversity_rules.h"

#include "contracts/ads_rules.h"
#include "contracts/lives.h"
#include "contracts/monetisation.h"
#include "contracts/reward_scripts.h"
#include "engine/scene/node.h"
#include "features/monetisation/diversity_manager.h"
#include "ostra/bridges/permissions.h"

namespace boltara {
namespace {

using Script = DiversityScript;

// The manager field is filled by Serve once Add has returned, so an OnCreate must not rely on it.
struct Rule : Component {
  const Script& Current() const { return manager->CurrentScript(); }
  // Compares the player's stored type and not the type field of the set, so the answer holds even
  // when the fallback set is in use.
  bool IsType(EDiversityType type) const { return manager->GetCurrentScriptType() == type; }

  Ref<DiversityManager> manager;
};

struct AdvertisementRules : Rule,
                            IAdsIntervalService,
                            IAdsBannerService,
                            IAdsBreakLevelService,
                            IAppOpenAdsShowCondition,
                            ILoadRewardedPermission,
                            ostra::IAdRewardedLoadPermission {
  void OnCreate() override {
    // The ostra contract has its own registry and is missing from the list given to Serve, so it
    // is registered here.
    ostra::IGlobalService<ostra::IAdRewardedLoadPermission>::Register(*this);
  }

  int GetInterstitialLevel() const override { return Current().inter_lv; }
  float GetAdsInterval() const override { return static_cast<float>(Current().inter_cd); }
  int GetLevelShowBanner() const override { return Current().banner_level; }
  int GetLevelShowAdsBreak() const override { return Current().ad_break_level; }
  int GetAdsBreakInterval() const override { return Current().ad_break_interval; }
  int SessionCount() const override { return Current().aoa_show_seesion_count; }
  // Goes by type alone: no value in a set can bring rewarded loading back for a purchased player.
  bool CanLoad() const override { return !IsType(EDiversityType::purchased); }
};

struct EconomyRules : Rule,
                      IDailyRewardActiveCondition,
                      IDailyChallengeScript,
                      ICoinButtonRightSide,
                      IBoosterPurchaseConfigProvider,
                      IBoosterBonusTut,
                      ILiveRefillLiveRewardedAdsPermission {
  // Exactly ads: related types such as blended_ads or ads_ecpm_switch_iap get false here, and
  // Script_2 below.
  bool CanActivate() const override { return IsType(EDiversityType::ads); }
  DailyChallengeScript GetScriptType() const override {
    return IsType(EDiversityType::ads) ? DailyChallengeScript::Script_1
                                       : DailyChallengeScript::Script_2;
  }
  // ContainerButtonCoinAdsPositioner reads this once, at its start, so a later switch does not
  // reorder buttons already shown.
  bool IsRightSide() const override { return Current().coin_button_in_right_size; }
  int PurchaseAmount() const override { return Current().booster_purchase_amount; }
  float PriceRate() const override { return Current().booster_price_rate; }
  int GetBoosterBonusTut() const override { return Current().booster_bonus_tut; }
  bool CanUseRewardedAds() const override {
    return manager->HasReachedLevel(Current().refill_live_rewarded_ads_level);
  }
};

// The flag is a member pointer fixed at compile time, so each pair of contract and flag is a
// component type of its own.
template <class Contract, bool Script::* flag>
struct ShownWhen : Rule, Contract {
  bool CanShow() const override { return Current().*flag; }
};

// The first level itself counts: with inter_level_retry at its default of 9999, CanShow is false
// at level 9998 and true at 9999.
template <class Contract, int Script::* firstLevel>
struct ShownFrom : Rule, Contract {
  bool CanShow() const override { return manager->HasReachedLevel(Current().*firstLevel); }
};

struct CoinBarRule : ShownFrom<ICoinBarEndGameConfig, &Script::reward_endgame_lv> {
  std::vector<float> Values() const override { return Current().coin_bar_endgame_reward; }
};

struct ReviveRule : ShownFrom<IPopupReviveBtnAdsConfig, &Script::reward_revive_lv> {
  int DailyReviveCount() const override { return Current().reward_revive_daily; }
};

// Contracts must name each interface to be registered, because inheriting one in the answerer does
// not register it. The answerers sit on the manager's own node.
template <class Answerer, class... Contracts>
void Serve(DiversityManager& manager) {
  Services::Set<Contracts...>(manager.GetNode().Add<Answerer>()).manager = manager;
}

template <class Contract, bool Script::* flag>
void ServeFlag(DiversityManager& manager) {
  Serve<ShownWhen<Contract, flag>, Contract>(manager);
}

template <class Contract, int Script::* firstLevel>
void ServeLevel(DiversityManager& manager) {
  Serve<ShownFrom<Contract, firstLevel>, Contract>(manager);
}

}  // namespace

void ServeDiversityRules(DiversityManager& manager) {
  Serve<AdvertisementRules, IAdsIntervalService, IAdsBannerService, IAdsBreakLevelService,
        IAppOpenAdsShowCondition, ILoadRewardedPermission>(manager);
  Serve<EconomyRules, IDailyRewardActiveCondition, IDailyChallengeScript, ICoinButtonRightSide,
        IBoosterPurchaseConfigProvider, IBoosterBonusTut, ILiveRefillLiveRewardedAdsPermission>(
      manager);
  // These two inherit CanShow from ShownFrom and add a value from the set, so they go through
  // Serve directly instead of ServeLevel.
  Serve<CoinBarRule, ICoinBarEndGameConfig>(manager);
  Serve<ReviveRule, IPopupReviveBtnAdsConfig>(manager);
  ServeLevel<IShowInterstitialOnRetry, &Script::inter_level_retry>(manager);
  // Both booster popups' buttons open at the same level, reward_booster_lv.
  ServeLevel<ICanShowBtnAdsPopupBooster, &Script::reward_booster_lv>(manager);
  ServeLevel<ICanShowBtnAdsPopupAddBox, &Script::reward_booster_lv>(manager);
  ServeFlag<ICanShowPopupAdsAddBox, &Script::show_ads_box_popup>(manager);
  ServeFlag<ICanShowPopupKeepOffer, &Script::show_popup_keep_up_offer>(manager);
  ServeFlag<ICanShowPopupRemoveAdsAfterShowAdsFirstTime, &Script::show_popup_remove_ads>(manager);
}

}  // namespace boltara
