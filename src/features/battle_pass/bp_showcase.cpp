/*
 * Builds scripted scenes for the pass: pictures that open a screen from a prepared season, and
 * errands that walk through claims and purchases. A ShowcaseSeason is turned by Prefs into saved
 * preferences, and StartWith pairs those with a level and a fixed clock. Further steps then open a
 * popup directly or tap through the interface as a player would. Saved keys, dates, scores and
 * widget names have to agree with the real screens, or a step will not find what it looks for.
 */
#include "features/battle_pass/bp_showcase.h"

#include <iterator>

#include "engine/json/json_convert.h"
#include "features/battle_pass/bp_data.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_home.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/live_events/display_cache.h"
#include "framework/helpers/time_helpers.h"
#include "framework/showcase/showcase.h"

namespace boltara::BattlePass {
namespace {

using Step = ShowcaseStep;

// The usual player level here. The teaser picture starts at 18 instead, to stand below the level
// 20 that it looks for.
constexpr int kShowcaseLevel = 25;
// The 7th of March 2026, with a season under way to the 28th.
const DateTime kShowcaseNow{2026, 3, 7, 10, 0, 0, DateTimeKind::Utc};
// From kShowcaseNow this leaves 21 days, 13 hours and 59 minutes, hence the "21d 13h" that the
// button pictures look for. Moving either date means changing that text too.
const DateTime kShowcaseEnd{2026, 3, 28, 23, 59, 0, DateTimeKind::Utc};

// A season under way, for the gallery and the errands to start from.
struct ShowcaseSeason {
  // The defaults describe a running season without premium, with 5 keys, nothing claimed and the
  // sale open; a scene names only the fields it changes.
  bool active = true;
  bool premium = false;
  int score = 5;
  std::vector<int> claimedFree, claimedPremium;
  bool isStartEvent = false;
  bool isTutorial = false;
  // Keys gained but not yet shown in the main popup. The manager subtracts them from the score, so
  // they must be part of score and not extra to it.
  int popupCache = 0;
  int buttonCache = 0;
  bool onSale = true;
  // A Dovez season without premium and this far from its end may take another theme at start-up,
  // if remote configuration sets one for the month of kShowcaseNow.
  BattlePassType type = BattlePassType::Dovez;
};

// Writes the season in the form the pass loads at start-up, so a scene runs through the ordinary
// loading code and not a special path.
Json Prefs(const ShowcaseSeason& season) {
  BattlePassData data;
  data.isActive = season.active;
  data.isPremium = season.premium;
  // Lives are boosted exactly when premium is set, so a premium scene also has the larger maximum
  // of lives.
  data.isBoostLives = season.premium;
  data.isBPWorked = true;
  data.isTutorial = season.isTutorial;
  data.isStartEvent = season.isStartEvent;
  // The season's end is stored as Unix seconds, while the sale's end below is stored as a DateTime
  // in JSON; the two forms must not be mixed.
  data.endDate = GameHelper::ToUnixTimeSeconds(kShowcaseEnd);
  data.score = season.score;
  data.claimedRewardLevelsFree = season.claimedFree;
  data.claimedRewardLevelsPremium = season.claimedPremium;
  data.battlePassType = season.type;
  // The other entries are this name with a suffix. A changed suffix would leave the value unread
  // and the scene would start without it.
  const std::string key = BattlePassDataHandle::kName;
  // Places the sale's end on either side of the fixed clock: the 8th of March at 10:00 for an open
  // sale, the 4th for one that is over.
  const DateTime saleEnd = season.onSale ? kShowcaseNow.AddDays(1) : kShowcaseNow.AddDays(-3);
  // The record and the sale date are dumped to text and stored as strings inside the outer object;
  // the two caches are plain numbers.
  return Json::Object({{key, ToJson(data).Dump()},
                       {key + std::string(DisplayCache::kPopup), season.popupCache},
                       {key + std::string(DisplayCache::kButton), season.buttonCache},
                       {key + std::string("_TimeSaleUltimatePack"), ToJson(saleEnd).Dump()}});
}
// Shorthand for a default season where only the sale matters. A bool does not convert to
// ShowcaseSeason, so the two overloads stay distinct.
Json Prefs(bool onSale) { return Prefs(ShowcaseSeason{.onSale = onSale}); }

// The clock is fixed at kShowcaseNow, so the countdown and the sale start the same on whatever day
// the scene is run.
Step StartWith(const ShowcaseSeason& season, int level = kShowcaseLevel) {
  return Step::Start(level, Prefs(season), Json::Object(), kShowcaseNow);
}

// Takes the calls with no argument or a plain bool; a braced list with named fields, such as
// {.premium = true}, goes to the season overload.
Step StartWith(bool onSale = true) { return StartWith(ShowcaseSeason{.onSale = onSale}); }

template <class T>
Step Open() {
  return Step::Stage([] { BattlePassUICenter::Open<T>(); });
}
// The payload type is named through T and cannot be deduced, so callers must write Open<Popup>,
// and may then pass the payload as a bare braced list.
template <class T>
Step Open(typename T::Payload data) {
  // Captures the payload by value, because the stage can run after this function has returned and
  // its parameter is gone.
  return Step::Stage([data] { BattlePassUICenter::Open<T>(data); });
}

// The pass's popups, each opened straight away.
void AddPopupPictures(Showcase& showcase) {
  // These scenes differ mainly in the payload and the sale: StartWith(false) shows the premium
  // popup with the sale over, and .premium = true shows it to an owner.
  const ShowcasePicture pictures[] = {
      {"battle_pass_start", "BP_Popup_Start", {StartWith(), Open<BP_Popup_Start>()}},
      {"battle_pass_vip", "BP_Popup_Vip", {StartWith(), Open<BP_Popup_Vip>()}, 3},
      {"battle_pass_warning_quit",
       "BP_Popup_WarningLose",
       {StartWith(), Open<BP_Popup_WarningLose>({ELosePopupType::Quit, {}})}},
      {"battle_pass_warning_retry",
       "BP_Popup_WarningLose",
       {StartWith(), Open<BP_Popup_WarningLose>({ELosePopupType::Replay, {}})}},
      {"battle_pass_premium_sale",
       "BP_Popup_DovezPassLives",
       {StartWith(), Open<BP_Popup_DovezPassLives>({false, {}})}},
      {"battle_pass_premium",
       "BP_Popup_DovezPassLives",
       {StartWith(false), Open<BP_Popup_DovezPassLives>({true, {}})}},
      {"battle_pass_premium_owned",
       "BP_Popup_DovezPassLives",
       {StartWith({.premium = true}), Open<BP_Popup_DovezPassLives>({true, {}})}},
      {"battle_pass_premium_single",
       "BP_Popup_DovezPass",
       {StartWith(), Open<BP_Popup_DovezPass>({true, {}})}},
  };
  // Copies the entries onto the end of the list, so the local array may go out of scope and
  // pictures added earlier stay.
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
  const ShowcasePicture ends[] = {
      {"battle_pass_info", "BP_Popup_Info", {StartWith(), Open<BP_Popup_Info>()}},
      {"battle_pass_bank",
       "BP_Popup_BonusBank",
       {StartWith(), Open<BP_Popup_BonusBank>({{GameRewardFactory::CreateCoinRewardData(1000)}})},
       2.5},
      {"battle_pass_end", "BP_Popup_End", {StartWith(), Open<BP_Popup_End>()}},
      {"battle_pass_finished", "BP_Popup_Finished", {StartWith(), Open<BP_Popup_Finished>()}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(ends), std::end(ends));
}

// A season in the summer theme, in that theme's own look.
void AddSummerPictures(Showcase& showcase) {
  // Since the saved type is not Dovez, the start-up check leaves this theme alone whatever remote
  // configuration says. Rewards 0 to 2 are claimed, so the track shows claimed and open cells
  // together.
  const ShowcaseSeason summer{.score = 8, .claimedFree = {0, 1, 2}, .type = BattlePassType::Summer};
  const ShowcasePicture pictures[] = {
      {"battle_pass_summer_start", "BP_Popup_Start", {StartWith(summer), Open<BP_Popup_Start>()}},
      {"battle_pass_summer_main",
       "BP_Popup_Main",
       {StartWith(summer), Step::Tap(BPUIButton::kName)},
       2.5},
      {"battle_pass_summer_info", "BP_Popup_Info", {StartWith(summer), Open<BP_Popup_Info>()}},
      {"battle_pass_summer_end", "BP_Popup_End", {StartWith(summer), Open<BP_Popup_End>()}},
      {"battle_pass_summer_finished",
       "BP_Popup_Finished",
       {StartWith(summer), Open<BP_Popup_Finished>()}},
      {"battle_pass_summer_premium",
       "BP_Popup_DovezPassLives",
       {StartWith(summer), Open<BP_Popup_DovezPassLives>({false, {}})}},
      {"battle_pass_summer_vip", "BP_Popup_Vip", {StartWith(summer), Open<BP_Popup_Vip>()}, 3},
      {"battle_pass_summer_bank",
       "BP_Popup_BonusBank",
       {StartWith(summer),
        Open<BP_Popup_BonusBank>({{GameRewardFactory::CreateCoinRewardData(1000)}})},
       2.5},
      {"battle_pass_summer_warning",
       "BP_Popup_WarningLose",
       {StartWith(summer), Open<BP_Popup_WarningLose>({ELosePopupType::Quit, {}})}},
      {"battle_pass_summer_button", "21d 13h", {StartWith(summer)}},
      {"battle_pass_summer_shop", "Summer Pass", {StartWith(summer), Step::Tap("btnShop")}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(pictures), std::end(pictures));
}

// The track, and the ways to it.
void AddTrackPictures(Showcase& showcase) {
  // Goes through the home screen's button, so these pictures also depend on the button being shown
  // and leading to the main popup.
  const Step openMain = Step::Tap(BPUIButton::kName);
  const char* const kMain = "BP_Popup_Main";
  // Step 4 reached, its first steps claimed; 2 keys short of step 5.
  const ShowcaseSeason reached{.score = 8, .claimedFree = {0, 1, 2}};
  // The climbing scene saves 14 keys with 6 unseen, so the popup starts from 8 and moves up. The
  // bank scene leaves the free reward of step 30 open, as its free list ends at 29 while the
  // premium one ends at 30. The teaser starts from empty preferences, without a saved season, and
  // at level 18, which gives the button its "Level 20" text.
  const ShowcasePicture track[] = {
      {"battle_pass_main", kMain, {StartWith(reached), openMain}, 2.5},
      {"battle_pass_main_climbing",
       kMain,
       {StartWith({.score = 14, .claimedFree = {0, 1, 2}, .popupCache = 6}), openMain},
       2.2},
      {"battle_pass_main_premium",
       kMain,
       {StartWith({.premium = true, .score = 20, .claimedFree = {0, 1}, .claimedPremium = {0}}),
        openMain},
       2.5},
      {"battle_pass_main_bank",
       kMain,
       {StartWith(
            {.premium = true,
             .score = 160,
             .claimedFree = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                             15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
             .claimedPremium = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}}),
        openMain},
       2.5},
      {"battle_pass_button", "21d 13h", {StartWith({.score = 9})}},
      {"battle_pass_shop", "Battle Pass", {StartWith({.score = 9}), Step::Tap("btnShop")}},
      {"battle_pass_button_teaser",
       "Level 20",
       {Step::Start(18, Json::Object(), Json::Object(), kShowcaseNow)}},
  };
  showcase.pictures.insert(showcase.pictures.end(), std::begin(track), std::end(track));
}

}  // namespace

// Adds to what the showcase already holds, without clearing it, so a second call would enter the
// same pictures twice.
void AddPictures(Showcase& showcase) {
  AddPopupPictures(showcase);
  AddTrackPictures(showcase);
  AddSummerPictures(showcase);
}

// Each errand begins from its own preferences and clock and not from what an earlier one left
// behind, so they can be reordered or run alone.
void AddErrands(Showcase& showcase) {
  const char* const kMain = "BP_Popup_Main";
  const char* const kPurchase = "BP_Popup_DovezPassLives";
  const Step openMain = Step::Tap(BPUIButton::kName);
  // One list covers steps 1 to 50 and the other 0 to 50. The bank errand uses the first for free
  // rewards, so the free reward of step 0 is still unclaimed when the season is finished.
  std::vector<int> allButZero, all;
  for (int step = 0; step <= 50; ++step) {
    if (step > 0) allButZero.push_back(step);
    all.push_back(step);
  }
  // Shared by the ordinary and the summer claim. The popup is awaited before the pause and the
  // claim, since the button is looked up inside it. With 8 keys and free rewards 0 and 1 claimed,
  // the ordinary track still has steps 2 to 4 open.
  const std::vector<Step> claim = {openMain, Step::Await(kMain), Step::Wait(1.5),
                                   Step::Gain("_BtnClaim", kMain), Step::Wait(2)};
  // The bank errand saves 215 keys with 5 unseen, so the popup last showed 210; the bank counts as
  // full only by the shown score, which is why the main popup has to open first. The end errand
  // starts 20 seconds before the season's end and waits 25, so the end falls about 5 seconds
  // before play begins. It has 8 keys and no claims, which leaves rewards for the end popup to
  // pay.
  const ShowcaseErrand errands[] = {
      {.name = "BattlePassClaim",
       .level = kShowcaseLevel,
       .prefs = Prefs(ShowcaseSeason{.score = 8, .claimedFree = {0, 1}}),
       .now = kShowcaseNow,
       .steps = claim},
      // The same in a summer season, whose track is its own.
      {.name = "BattlePassSummerClaim",
       .level = kShowcaseLevel,
       .prefs =
           Prefs(ShowcaseSeason{.score = 8, .claimedFree = {0, 1}, .type = BattlePassType::Summer}),
       .now = kShowcaseNow,
       .steps = claim},
      {.name = "BattlePassPremium",
       .level = kShowcaseLevel,
       .prefs = Prefs(true),
       .now = kShowcaseNow,
       .steps = {openMain, Step::Await(kMain), Step::Wait(1.5), Step::Tap("_BtnActivate", kMain),
                 Step::Await(kPurchase), Step::Tap("_BtnPack2", kPurchase),
                 Step::Tap("btnBuy", "StoreSheet"), Step::Await("BP_Popup_Vip"), Step::Wait(2.5),
                 Step::Gain("btnClaim", "BP_Popup_Vip"), Step::Wait(3)}},
      // Premium from the shop's bundle, with its reveal.
      {.name = "BattlePassShop",
       .level = kShowcaseLevel,
       .prefs = Prefs(true),
       .now = kShowcaseNow,
       .steps = {Step::Tap("btnShop"), Step::Await("See"), Step::Wait(1), Step::Tap("_BtnActivate"),
                 Step::Await(kPurchase), Step::Tap("_BtnPack1", kPurchase),
                 Step::Tap("btnBuy", "StoreSheet"), Step::Await("BP_Popup_Vip"), Step::Wait(2.5),
                 Step::Gain("btnClaim", "BP_Popup_Vip"), Step::Wait(3)}},
      // The top step with premium, and the bank full as soon as the track has shown the last keys.
      {.name = "BattlePassBank",
       .level = kShowcaseLevel,
       .prefs = Prefs(ShowcaseSeason{.premium = true,
                                     .score = 215,
                                     .claimedFree = allButZero,
                                     .claimedPremium = all,
                                     .popupCache = 5}),
       .now = kShowcaseNow,
       .steps = {openMain, Step::Await("BP_Popup_BonusBank"), Step::Wait(2),
                 Step::Gain("btnCollect", "BP_Popup_BonusBank"), Step::Await("BP_Popup_Finished"),
                 Step::Wait(1), Step::Gain("_BtnContinue", "BP_Popup_Finished"), Step::Wait(2)}},
      // The season ends a little after the way out has left the home screen calm; its end popup
      // then waits for the player's next return to it.
      {.name = "BattlePassEnd",
       .level = kShowcaseLevel,
       .prefs = Prefs(ShowcaseSeason{.score = 8}),
       .now = kShowcaseEnd.AddSeconds(-20),
       .steps = {Step::Wait(25), Step::Play(), Step::Tap("btnPause"),
                 Step::Tap("btnHome", "PopupPause"), Step::Await("BP_Popup_End"), Step::Wait(1),
                 Step::Gain("_BtnContinue", "BP_Popup_End"), Step::Wait(2)}},
  };
  // Copies the errands behind those already in the list; the vectors and the shared claim steps
  // above are needed only until here.
  showcase.errands.insert(showcase.errands.end(), std::begin(errands), std::end(errands));
}

}  // namespace boltara::BattlePass
