/*
 * Lists the pictures of the gallery, each with the steps that lead to it from a fresh start and
 * the sign that proves it was reached. Steps are functions on a GameSession, so building the table
 * runs nothing; the game moves only when Reach calls them in order. Longer ways are made by
 * bundling steps into one with All and sharing the bundle between rows. The tables, one for each
 * area and one filled from the features' showcases, are joined once into a single list that lasts
 * for the whole run.
 */
#include "gallery/gallery_scenes.h"

#include <fmt/core.h>

#include "app/features.h"
#include "contracts/ads.h"
#include "contracts/event_warnings.h"
#include "contracts/game_controller.h"
#include "contracts/tooltips.h"
#include "contracts/tutorial.h"
#include "engine/canvas/event_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/ui/popup_win.h"
#include "features/profile/ui/profile_item.h"
#include "gallery/gallery_steps.h"
#include "ostra/debugger/sdk_debugger.h"
#include "session/game_session.h"
#include "ui/app.h"

namespace boltara {
namespace gallery {
namespace {

using Table = std::vector<GalleryScene>;

// It starts at the home screen, and has every booster.
constexpr int kLevel = 22;
// One row of buttons thus shows a one-digit, an empty and a two-digit count.
constexpr const char* kStocked = R"({"booster_amount_Drill": 2, "booster_amount_Hammer": 3,
                                     "booster_amount_Broom": 0, "booster_amount_Magnet": 12})";
constexpr const char* kNoStock = R"({"booster_amount_Drill": 0, "booster_amount_Hammer": 0,
                                     "booster_amount_Broom": 0, "booster_amount_Magnet": 0})";
// The most coins that a save holds, seven digits on every counter.
constexpr const char* kRich = R"({"coin": 9999999})";
constexpr const char* kBuyer = R"({"attribution": {"campaign": "iap"}})";
// These popup names serve twice: as the sign of a picture, and as the view in which a button is
// tapped.
constexpr const char* kStarter = "StarterPack_Popup_Main";
constexpr const char* kEndless = "ELS_Popup_Main";
constexpr const char* kRefill = "LiveSystem_PopupRefillLiveOffer";
constexpr const char* kProfile = "Profile_Popup_Main";

// Wraps one remote value as the outside services' JSON; doubled braces stand for single ones.
// `value` goes in as it is and must be JSON itself, so a string brings its own quotes: key "a"
// with value "true" gives {"remote": {"values": {"a": true}}}.
std::string Remote(const char* key, const char* value) {
  return fmt::format(R"({{"remote": {{"values": {{"{}": {}}}}}}})", key, value);
}

// Makes one step of many by running them through a nameless scene's Reach. The list is copied into
// the step, so a bundle can be kept, repeated and put inside other bundles.
Step All(std::vector<Step> steps) {
  return [steps](GameSession& game) { GalleryScene{.steps = steps}.Reach(game); };
}

Step Home() { return Player(kLevel); }

// Other prefs replace the default stock and are not added to it: Level(kRich) sets the coins and
// no booster amounts.
Step Level(const char* prefs = kStocked, const char* services = "{}") {
  return All({Player(kLevel, prefs, services), Play(), Wait(0.5)});
}

Step TapLockedAvatar() {
  return [](GameSession& game) {
    game.Wait(1);
    for (const ProfileItem* cell : Scenes::FindAll<ProfileItem>()) {
      // Picks the first avatar that is unlocked by level and passes over those with another
      // condition.
      if (cell->config.unlockCfg.unlockType != UnlockType::Level) continue;
      const Vec3 place = cell->GetNode().Position();
      // Node positions count y from the bottom and taps from the top: on a screen 1000 high, a
      // node at 300 is tapped at 700.
      game.Do("tap", Json::Object({{"x", place.x}, {"y", Screen::Size().y - place.y}}));
      return;
    }
  };
}

// No timed event is built yet, so this stands for one.
void StartAnEvent() {
  // Goes on the keep-alive node, so that it stays registered when the scene changes, as it does on
  // the way from a level to the home screen.
  struct Race : Component, IDuckRaceGameBridge {
    bool CanWarning() const override { return true; }
    int GetAmount() const override { return -2; }
    void Lost() override {}
  };
  Services::Set<IDuckRaceGameBridge>(Scenes::KeepAlive().Add<Race>());
}

// Searches what can be clicked at this moment and not the whole scene, so a play button that
// exists but cannot be clicked makes it throw.
Node& PlayButton() {
  for (const auto& [node, point] : EventSystem::Clickables()) {
    if (node->Name() == "btnPlay") return *node;
  }
  throw std::runtime_error("the play button cannot be reached");
}

void PointAtPlay() {
  ITutorialService::Service().ShowTutorial(PlayButton(), {}, ETutorialDirection::BotRight);
}

void OpenLesson() { ITutorialService::Service().ShowPopupTutorial(); }

// Fills the lesson popup that OpenLesson has opened. The table waits half a second between the
// two, each of which runs in a frame of its own.
void ExplainPlay() {
  ITutorialService::Service().SetupPopupTutorial(
      {.text = "Tap Play to start!", .txtScreenPoint = {540, 900}, .txtSizeDelta = {720, 200}});
}

void ShowInfoTooltip() {
  const Vec2 middle = Screen::Size() / 2.0f;
  IToolTipService::Service().ShowTooltipInfo(middle, middle, "Win levels to move up!");
}

void WinAtOnce() { IGameController::Service().Win(); }

void ShowLevelComplete() { App::OpenPopup<PopupLevelComplete>(); }

void ShowAdBreak() { IPopupAdsBreakService::Service().ShowPopup(); }

// The second day of the events' cycle, with the win streak's days moved onto it: every event, sale
// and the season pass show their home buttons at once. Their greetings are closed one by one, the
// season pass's by its tutorial.
Step EveryEventDay(DateTime day = DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc)) {
  constexpr int kPastEveryUnlock = 50;
  // Stored as text inside the saved JSON: Json::Object takes it as a string, and Dump escapes its
  // quotes.
  constexpr const char* kWinStreakDays =
      R"({"IsEnable":true,"LevelUnlock":21,"ScheduleEvents":[{"startDate":0,"endDate":6}]})";
  return [=](GameSession& game) {
    // The clock and both switches have to be set before Player runs, as that step boots the game
    // and works out a saved time from `now`.
    game.now = day;
    game.withEvents = true;
    game.withSales = true;
    Player(kPastEveryUnlock, Json::Object({{"scriptable_wtk", kWinStreakDays}}).Dump())(game);
    const auto greeted = [&game] { return !game.Look()["popups"].Items().empty(); };
    // Closes one greeting in each round and ends when no popup is open. The second check is needed
    // because the popup may have left during the wait, and a tap would then find no button. The
    // tutorial's button goes first, since a greeting with a tutorial is closed through it.
    while (greeted()) {
      game.Wait(1);
      if (greeted()) game.Tap(game.HasButton("tutorialButton") ? "tutorialButton" : "btnClose");
    }
    // The daily challenge greets a first visit by turning to its page.
    game.WaitUntil("the daily page", [&game] { return game.HasButton("_BtnPlay"); });
    game.Tap("btnHome");
  };
}

Table FirstSteps() {
  // The tutorial advances with the player: taking one screw brings the advice to turn, and this
  // drag of 300 pixels to the right brings the last one.
  const Step turned = All({Player(1), TakeScrews(1), Wait(0.5), Swipe(300, 0)});
  return {
      {"loading", "Boltara", {Launch()}, 0.3},
      {"tutorial_tap", "Tap a screw to take it out!", {Player(1)}},
      {"tutorial_turn", "Drag to turn the model!", {Player(1), TakeScrews(1)}},
      {"tutorial_fill", "Fill all the boxes to win!", {turned}},
  };
}

Table Levels() {
  // Stops as soon as the warning text appears, so that one row can catch the banner that follows
  // it while another waits until play begins.
  const Step hard = All({PlayerAtHardLevel(), Tap("btnPlay"), Await("HARD LEVEL")});
  const Step stuck = All({Level(), GetStuck()});
  // Begins on an open revive popup and ends on the next one, so it has to follow `stuck` and can
  // be repeated: `stuck` and two of these lead to the third offer.
  const Step revived = All({Tap("btnCoin", "PopupOfferRevive"), Wait(2), GetStuck()});
  const Step paused = All({Level(), TakeScrews(1), Tap("btnPause")});
  // Both sale popups greet the player at home, the starter pack first. They are closed in that
  // order before the play button is tapped.
  const Step offered = All({PlayerWithSales("{}", kBuyer), Tap("btnClose", kStarter),
                            Tap("btnClose", kEndless), Play(), GetStuck()});
  // A player who has paid nothing is offered the starter pack alone.
  const Step starter = All({PlayerWithSales(), Tap("btnClose", kStarter), Tap("btnClose", kEndless),
                            Play(), GetStuck()});
  // Raises the level in this remote setting far above level 1, where the plain win is pictured.
  const std::string noCoinBar = Remote("diversity_ads", R"({"reward_endgame_lv": 9999})");
  // A row holds the name, the sign, the steps and the seconds to wait, 2 if left out. Time alone
  // can make another picture: `revive_offers` and `revive_offers_next` take the same steps, but
  // are pictured after 2 and 7 seconds. A member function such as WaitForPlay can stand as a step,
  // because std::function calls it on the session.
  return {
      {"level_early", "Level 2", {Player(2)}},
      {"level_normal", "Level 22", {Level(), TakeScrews(3)}},
      {"level_no_ads", "Level 22", {Level(kStocked, kBuyer), TakeScrews(3)}},
      {"level_rich", "Level 22", {Level(kRich)}},
      {"level_hard_banner", "Double reward!", {hard, Await("Double reward!")}, 0.6},
      {"level_hard", "Unlock", {hard, &GameSession::WaitForPlay}},
      {"pause", "PopupPause", {paused}},
      {"pause_early", "PopupPause", {Player(2), Tap("btnPause")}},
      {"warning_quit", "PopupWarningLose_Live", {paused, Tap("btnHome", "PopupPause")}},
      {"warning_retry", "PopupWarningLose_Live", {paused, Tap("btnRetry", "PopupPause")}},
      {"warning_event",
       "PopupWarningLose_LiveOps",
       {paused, Stage(StartAnEvent), Tap("btnHome", "PopupPause"), Tap("btnQuit")}},
      {"revive_box", "PopupOfferRevive", {stuck}},
      {"revive_sweep", "PopupOfferRevive", {stuck, revived, revived}},
      {"revive_offers", "PopupOfferRevive", {offered}},
      {"revive_offers_next", "PopupOfferRevive", {offered}, 7},
      {"revive_starter", "PopupOfferRevive", {starter}},
      // The race runs before the offer is made, as its row is filled with the offer.
      {"revive_event", "PopupOfferRevive", {Level(), Stage(StartAnEvent), GetStuck(), Tap("btnX")}},
      {"lose", "PopupLose", {stuck, Tap("btnX")}},
      {"win_coin_bar", "PopupWin", {Player(1), Win()}, 3},
      {"win_with_banner", "PopupWin", {Level(), Stage(WinAtOnce)}, 3},
      {"win_brief", "PopupLevelComplete", {Level(), Stage(ShowLevelComplete)}},
      {"win_coins_fly", "PopupWin", {Player(1), Win(), Wait(1), Tap("claimButton")}, 1},
      {"win_plain", "PopupWin", {Player(1, "{}", noCoinBar), Win()}, 3},
  };
}

Table Boosters() {
  Table table{
      {"booster_add_box", "PopupAddBox", {Level(kStocked, kBuyer), Tap("BoxSlot2")}},
      {"booster_hammer_aim", "Tap a part to break it!", {Level(), Tap("btnHammer")}},
      {"booster_locked", "Unlock at level 3", {Player(2), Tap("btnDrill")}, 0.6},
  };
  // The level beside each button is the one at which the booster is unlocked, so starting there
  // brings up its popup.
  const struct {
    std::string name, button;
    int level;
  } boosters[] = {{"drill", "btnDrill", 3},
                  {"broom", "btnBroom", 5},
                  {"hammer", "btnHammer", 7},
                  {"magnet", "btnMagnet", 9}};
  // Adds three rows for each booster: the popup that unlocks it, the guide after the claim, and
  // the popup that sells it.
  for (const auto& [name, button, level] : boosters) {
    // Takes the level by value, because the step runs long after this array is gone. Apart from
    // the level, nothing is laid into the save here.
    const Step unlocked = [level](GameSession& game) {
      game.Start(Json::Object({{"level", level}}));
      game.WaitForPopup("PopupBoosterUnlocked");
    };
    // The broom is on offer only while there is something to sweep.
    const Step parked = [](GameSession& game) {
      while (!game.HasButton("btnBroom")) TakeScrews(1)(game);
    };
    table.push_back({"booster_unlock_" + name, "PopupBoosterUnlocked", {unlocked}});
    table.push_back(
        {"booster_guide_" + name, fmt::format("Level {}", level), {unlocked, Tap("btnClaim")}, 4});
    // With no stock left, a tap on the button opens the popup that sells the booster instead of
    // using one.
    table.push_back(
        {"booster_buy_" + name, "PopupBooster", {Level(kNoStock), parked, Tap(button)}});
  }
  return table;
}

Table HomeScreen() {
  const Step settings = All({Home(), Tap("btnSetting")});
  const Step giftCode = All({settings, Tap("btnGiftCode")});
  const Step redeemed = All({giftCode, Type("inputField", "WELCOME"), Tap("btnClaim")});
  // Level 11 is where the search for a hard level starts as well: the first that begins at the
  // home screen.
  const Step profile = All({Player(11), Tap("_BtnProfile")});
  // The remote value is a JSON string, hence the quotes inside the raw text. It lists level 1, so
  // winning that level brings up the rating popup.
  const Step rate = All({Player(1, "{}", Remote("scriptable_rate_game_level", R"("1|2")")), Win()});
  const Step rated = All({rate, Tap("Star3")});
  // A required version as high as this puts the update popup in front of the home screen.
  const std::string outdated =
      Remote("force_update_config", R"({"minVersion": "99.0.0", "forceUpdate": true})");
  // The banner is pictured on the way back from a level, so the player first has to enter one,
  // pause and leave it. The last step waits until the menu is there again.
  const Step backWithBanner =
      All({Player(kLevel, "{}", Remote("banner_menu_show_permission", "true")), Play(),
           Tap("btnPause"), Tap("btnHome", "PopupPause"), &GameSession::WaitForMenu});
  // `lives_refill` starts with no lives, which makes the play button open the refill offer instead
  // of a level.
  return {
      {"home", "Play", {PlayerWithSales(), Tap("btnClose", kStarter), Tap("btnClose", kEndless)}},
      {"home_hard", "HARD LEVEL", {PlayerAtHardLevel()}},
      {"home_every_event", "Play", {EveryEventDay()}},
      // The same day of a later cycle, in another month of the season pass.
      {"home_every_event_2027",
       "Play",
       {EveryEventDay(DateTime(2027, 2, 3, 10, 0, 0, DateTimeKind::Utc))}},
      {"home_banner", "Play", {backWithBanner}},
      {"home_daily", "Coming Soon", {Home(), Tap("btnDaily")}},
      {"home_shop", "Coins", {Home(), Tap("btnShop")}},
      {"home_rich", "Play", {Player(kLevel, kRich)}},
      {"lives_refill", kRefill, {Player(kLevel, R"({"live_system_left": 0})"), Tap("btnPlay")}},
      {"settings", "PopupSetting", {settings}},
      {"feedback", "PopupFeedback", {settings, Tap("btnFeedback")}},
      {"gift_code", "PopupGiftCode", {giftCode, Tap("inputField")}, 1.1},
      {"gift_code_claim", "PopupClaimReward", {redeemed}},
      {"gift_code_coins_fly", "Play", {redeemed, Wait(2), Tap("btnCollect")}, 1.6},
      {"profile_avatars", kProfile, {profile}},
      {"profile_frames", kProfile, {profile, Tap("tabFrame")}},
      {"profile_locked", kProfile, {profile, TapLockedAvatar()}},
      {"profile_name", "ChangeName_Popup", {profile, Tap("_BtnChangeName")}},
      {"rate_stars", "PopupRateStep1", {rate}},
      {"rate_words", "PopupRateStep2", {rated, Type("inputField", "More levels, please!")}},
      {"rate_thanks", "PopupRateStep3", {rated, Tap("btnSubmit")}},
      {"update", "PopupForceUpdate", {Player(kLevel, "{}", outdated)}},
  };
}

Table ShopAndSales() {
  const Step shop = All({Level(), Tap("btnCoinShop"), Wait(1)});
  // The finger moves up by 1000 pixels, which scrolls the list down. The pause lets it come to
  // rest before the next swipe, as `shop_bundles` makes three in a row.
  const Step down = All({Swipe(0, -1000), Wait(1)});
  // Other offers have a btnPurchase too, so the button is looked for on the node of this one pack.
  const Step sheet = All({shop, TapOn("coin_pack_1", "btnPurchase")});
  // Closing the starter pack is what brings the endless sale to the top.
  const Step endless = All({PlayerWithSales(), Tap("btnClose", kStarter)});
  return {
      {"shop_top", "PopupShop", {shop}},
      {"shop_rich", "PopupShop", {Level(kRich), Tap("btnCoinShop"), Wait(1)}},
      {"shop_bundles", "PopupShop", {shop, down, down, down}},
      {"shop_offers", "Starter Pack", {endless, Tap("btnClose", kEndless), Tap("btnShop")}},
      {"shop_store_sheet", "Cancel", {sheet}},
      {"shop_toast", "Purchase failed", {sheet, Tap("btnCancel", "StoreSheet")}, 0.8},
      {"shop_remove_ads", "PopupRemoveAds", {Home(), Tap("btnRemoveAds")}},
      {"sale_starter", kStarter, {PlayerWithSales()}},
      {"sale_starter_claim",
       "PopupClaimReward",
       {PlayerWithSales(), Tap("btnPurchase", kStarter), Tap("btnBuy", "StoreSheet")},
       3},
      {"sale_endless", kEndless, {endless}, 3},
      {"sale_endless_tooltip", kEndless, {endless, Wait(3), Tap("_BtnChest")}, 1},
  };
}

Table Overlays() {
  // An empty stock makes the drill open its popup, where the second button starts a rewarded
  // advertisement.
  const Step free = All({Level(kNoStock), Tap("btnDrill"), Tap("btnAds")});
  // The debugger's lower buttons are out of reach at first, so those rows swipe up before they
  // tap.
  return {
      {"ad_rewarded", "Learn more", {free}, 1},
      {"ad_break", "Ad Break", {Level(), Stage(ShowAdBreak)}, 1},
      {"sdk_debugger", "SDK Debugger", {Level(), Stage(&ostra::SdkDebugger::Show)}},
      {"sdk_debugger_units",
       "Ad Units",
       {Level(), Stage(&ostra::SdkDebugger::Show), Swipe(0, -1000), Tap("Show Debugger Panel")}},
      {"sdk_mediation_debugger",
       "Local ad network",
       {Level(), Stage(&ostra::SdkDebugger::Show), Swipe(0, -1000),
        Tap("Show Mediation Debugger")}},
      {"guide_spotlight", "Play", {Home(), Stage(PointAtPlay)}},
      {"guide_lesson", "PopupTutorial", {Home(), Stage(OpenLesson), Wait(0.5), Stage(ExplainPlay)}},
      {"guide_tooltip", "Win levels to move up!", {Home(), Stage(ShowInfoTooltip)}},
  };
}

// What the features bring from their own folders.
Table Features() {
  Table table;
  // Each picture of a feature becomes an ordinary row, its steps turned one by one into the
  // gallery's own.
  for (const ShowcasePicture& picture : FeatureShowcase().pictures) {
    std::vector<Step> steps;
    for (const ShowcaseStep& step : picture.steps) steps.push_back(FromShowcase(step));
    table.push_back({picture.name, picture.sign, std::move(steps), picture.seconds});
  }
  return table;
}

Table WholeTable() {
  Table all;
  // The order in the braces is the order of the gallery.
  for (const Table& part :
       {FirstSteps(), Levels(), Boosters(), HomeScreen(), ShopAndSales(), Overlays(), Features()}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

}  // namespace
}  // namespace gallery

void GalleryScene::Reach(GameSession& game) const {
  // A step that throws ends the way there, and the later ones are not taken.
  for (const Step& step : steps) step(game);
}

void GalleryScene::Check(GameSession& game) const {
  // A copy of the state that may be cut down: if the check fails, the board is taken out before
  // the rest goes into the message.
  Json look = game.Look();
  const auto& popups = look["popups"].Items();
  // A popup has to be the topmost one and match by its full name; one that lies under another does
  // not count. Any other sign is looked for among the texts on the screen.
  if (IsPopup() ? !popups.empty() && popups.back() == sign : game.HasText(sign)) return;
  look.Erase("board");
  throw std::runtime_error(fmt::format("\"{}\" is not shown: {}", sign, look.Dump()));
}

const std::vector<GalleryScene>& GalleryScenes() {
  // Built on the first call and kept, so references to its scenes stay valid. The features'
  // showcases are read at that moment only.
  static const std::vector<GalleryScene> kScenes = gallery::WholeTable();
  return kScenes;
}

}  // namespace boltara
