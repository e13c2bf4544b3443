#include "features/daily_reward/install.h"

#include "contracts/diversity.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/daily_reward/daily_reward_manager.h"
#include "features/daily_reward/ui/daily_reward_layout.h"
#include "features/daily_reward/ui/popup_daily_reward.h"
#include "framework/config/configs.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"
#include "ui/popups/popups.h"

namespace boltara::DailyReward {
namespace {

using Step = ShowcaseStep;

// On day 2 of the cycle, unclaimed; the day moves on at the start where the parameter set has
// the reward from the first frame.
// The reward is for players of the parameter set of advertisements, which the shipped campaign
// chooses; a purchase elsewhere in the same save would leave it.
Json MidWeek() {
  return Json::Object(
      {{"daily_reward_save_data",
        R"({"isActive": true, "lastClaimDate": "2026-03-06T00:00:00", "isClaimToday": false,
            "currentDay": 2})"},
       {"current_diversity_type", static_cast<int>(EDiversityType::ads)},
       {"diversity_iap_count", 0},
       {"iapValue", 0}});
}

Json AdsPlayer() { return Json::Object({{"attribution", Json::Object({{"campaign", "ads"}})}}); }

}  // namespace

void Install() {
  Configs::Declare<DailyRewardConfig>(DailyRewardConfig::CONFIG_NAME);
  Popups::Add<PopupDailyReward>(PopupDailyReward::Build);
  Slots::Add(kHomeRightSlot, [](Node& parent) { Mount(parent, DailyRewardHomeButton()); });
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Services::Set<IDailyRewardService>(scene.AddChild("DailyReward").Add<DailyRewardManager>());
  });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    scene.AddChild("DailyRewardPopups").Add<DailyRewardPopupShower>();
  });
}

void AddToShowcase(Showcase& showcase) {
  showcase.pictures.push_back({"daily_reward",
                               "PopupDailyReward",
                               {Step::Start(12, MidWeek(), AdsPlayer()), Step::Wait(1)}});
  showcase.pictures.push_back(
      {"daily_reward_claimed",
       "PopupDailyReward",
       {Step::Start(12, MidWeek(), AdsPlayer()), Step::Tap("btnClaim", "PopupDailyReward"),
        Step::Tap("btnCollect", "PopupClaimReward"), Step::Wait(2), Step::Tap("btnDailyReward")}});
  showcase.errands.push_back(
      {.name = "DailyReward",
       .prefs = MidWeek(),
       .steps = {Step::Tap("btnDailyReward"), Step::Gain("btnClaim", "PopupDailyReward")}});
  showcase.errands.push_back(
      {.name = "DailyRewardDoubled",
       .prefs = MidWeek(),
       .steps = {Step::Tap("btnDailyReward"), Step::Tap("btnClaimAds", "PopupDailyReward"),
                 Step::WatchAd()}});
  // Its record keeps it out of the way: claimed, and moved on to a day that never comes.
  showcase.quiet.emplace("daily_reward_save_data",
                         R"({"isActive": true, "lastClaimDate": "9999-12-31T00:00:00",
                             "isClaimToday": true, "currentDay": 1})");
}

}  // namespace boltara::DailyReward
