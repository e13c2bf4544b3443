#pragma once

#include <vector>

#include "contracts/diversity.h"
#include "framework/config/scriptable_variable.h"

namespace boltara {

// One set of monetisation parameters. A member whose name ends in lv or level is the first level at
// which the thing is offered. The names are the keys of the remote record, misspellings included.
struct DiversityScript {
  static constexpr int kNever = -1;

  // The starting point for a new set. The interstitial levels, the app-open count and
  // reward_add_box_lv are kept.
  void Reset() {
    *this = {.type = EDiversityType::ads,
             .inter_lv = inter_lv,
             .inter_level_retry = inter_level_retry,
             .aoa_show_seesion_count = aoa_show_seesion_count,
             .reward_add_box_lv = reward_add_box_lv};
  }

  EDiversityType type = EDiversityType::none;
  int inter_lv = 6;
  int inter_level_retry = 9999;
  // Seconds between interstitials.
  int inter_cd = 90;
  int banner_level = 1;
  int aoa_show_seesion_count = 9999;
  int reward_endgame_lv = 1;
  // Also for the add-box button; nothing reads reward_add_box_lv.
  int reward_booster_lv = 1;
  int reward_add_box_lv = 1;
  int reward_revive_lv = 1;
  int start_coin = 100;
  int reward_revive_daily = 9999;
  // Days as a blended player before moving to blended_ads.
  int day_active = 2;
  bool show_ads_box_popup = false;
  int booster_purchase_amount = 1;
  float booster_price_rate = 1;
  bool show_popup_remove_ads = false;
  std::vector<float> coin_bar_endgame_reward{8, 9, 10, 9, 8};
  bool show_popup_keep_up_offer = false;
  bool coin_button_in_right_size = false;
  // Levels as a purchased player before moving to blended_ads.
  int level_back_ads = kNever;
  int ad_break_level = kNever;
  // Seconds of play between breaks.
  int ad_break_interval = 240;
  int refill_live_rewarded_ads_level = 1;
  // Boosters granted when one is first unlocked.
  int booster_bonus_tut = 1;
};
BOOST_DESCRIBE_STRUCT(DiversityScript, (),
                      (type, inter_lv, inter_level_retry, inter_cd, banner_level,
                       aoa_show_seesion_count, reward_endgame_lv, reward_booster_lv,
                       reward_add_box_lv, reward_revive_lv, start_coin, reward_revive_daily,
                       day_active, show_ads_box_popup, booster_purchase_amount, booster_price_rate,
                       show_popup_remove_ads, coin_bar_endgame_reward, show_popup_keep_up_offer,
                       coin_button_in_right_size, level_back_ads, ad_break_level, ad_break_interval,
                       refill_live_rewarded_ads_level, booster_bonus_tut))

using ScriptableDiversityScript = ScriptableSerializable<DiversityScript>;

}  // namespace boltara
