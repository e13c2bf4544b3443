/*
 * Checks the testers' console from its unlocking drag to the entries that change the game and the
 * tool scenes that they open. The base fixture works as a finger does: boot, unlock, open the
 * panel, scroll to a category's switch, turn it on, and only then use its tab. ConsoleEventsTest
 * calls the entries directly instead, and ToolOpenersTest returns to the panel to open scenes and
 * leave them. Results are read mostly from the services, the save and the screen, not from the
 * console itself. Saved values outlast a restart, but the console has to be brought up again after
 * one, by a touch or by Init.
 */
#include <cmath>
#include <filesystem>
#include <numbers>

#include "contracts/ads.h"
#include "contracts/battle_pass.h"
#include "contracts/boosters.h"
#include "contracts/daily_challenge.h"
#include "contracts/duck_race.h"
#include "contracts/game_controller.h"
#include "contracts/level_collection.h"
#include "contracts/live_events.h"
#include "contracts/lives.h"
#include "contracts/magic_cauldron.h"
#include "contracts/pinata_party.h"
#include "contracts/scene_flow.h"
#include "contracts/starter_pack.h"
#include "contracts/weekly_quest.h"
#include "contracts/win_streak.h"
#include "devtools/console/containers/cheat_ads.h"
#include "devtools/console/mobile_cheat.h"
#include "devtools/console/options_console.h"
#include "devtools/console/sr_options.h"
#include "devtools/creative/creative_tools.h"
#include "devtools/dev_scene/dev_scene_auto_play.h"
#include "devtools/tool_scenes.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/magic_cauldron/ui/mc_popup.h"
#include "flows/game_test.h"
#include "ui/app.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

// How far the console's button may stand from the pause button's column, and below it.
constexpr float kUnderPauseSlack = 60;
constexpr float kUnderPauseReach = 220;

class ConsoleTest : public GameTest {
 protected:
  // A path of `turns` circles of that radius in the top band, ending `gap` pixels from its start.
  void Circle(float radius, float turns, float gap = 0) {
    const Vec2 centre{540, 300};
    const auto at = [&](float angle) {
      return centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
    };
    constexpr int kSteps = 48;
    // After whole turns the last point falls on the first, and only the gap parts them. With 1.2
    // turns the path stops 72 degrees further on, so a radius of 250 and a gap of 400 release the
    // finger about 660 pixels from the start.
    const float end = turns * 2 * std::numbers::pi_v<float>;
    Move("down", at(0));
    for (int step = 1; step <= kSteps; ++step) Move("move", at(end * step / kSteps));
    // The gap is added to the release alone; the last move is still on the circle.
    Move("up", at(end) + Vec2(0, gap));
  }
  void Move(const char* kind, Vec2 point) {
    Do(kind, Json::Object({{"x", point.x}, {"y", point.y}}));
  }

  // Dereferences what TryGet finds, so a console must exist: call it after a boot.
  static OptionsConsole& Console() { return *OptionsConsole::TryGet(); }
  // Asks the console's own list. Whether the panel shows the tab as well is a separate question,
  // answered by HasButton.
  bool HasCategory(const std::string& name) {
    for (const auto& category : Console().Categories()) {
      if (category.name == name) return true;
    }
    return false;
  }
  void Unlock() {
    // Two turns at radius 200 are about 2,500 pixels of path ending where they began, both long
    // and closed. One turn at radius 60 is only about 377.
    Circle(200, 2);
    ASSERT_TRUE(Console().IsAvailable());
  }
  void OpenPanel() {
    Tap("btnOptionsConsole");
    WaitForPopup("PopupOptionsConsole");
  }
  // Scrolls the panel's list until the entry is in reach.
  void Reach(const std::string& name) {
    // Stops as soon as the entry shows and gives up after eight drags without failing, so a
    // missing entry comes to light in the caller's next step.
    for (int drag = 0; drag < 8 && !HasButton(name); ++drag) {
      Drag({540, 1700}, {540, 1100});
      Wait(0.5);
    }
  }
  // Through the field, as a tester types: it applies when the field is left.
  void Type(const std::string& entry, const std::string& text) {
    Tap(entry);
    // Twelve backspaces clear the old value first, which is enough for a text of up to twelve
    // characters.
    Do("type", Json::Object({{"text", std::string(12, '\b') + text}}));
    // Tapping the tab that is already open takes the focus from the field, which applies the text,
    // and stays on the same page.
    Tap("tab" + Console().openCategory);
    Wait(0.2);
  }
};

TEST_F(ConsoleTest, OnlyALongDragEndingNearItsStartUnlocks) {
  Boot(Json::Object({{"level", "12"}}));
  Circle(60, 1);           // Too short.
  Circle(250, 1.2f, 400);  // Long, but it ends far away.
  EXPECT_FALSE(Console().IsAvailable());
  EXPECT_EQ(Pref(MobileCheat::kPrefKey), "");
  EXPECT_FALSE(HasButton("btnOptionsConsole"));

  Unlock();
  EXPECT_EQ(Pref(MobileCheat::kPrefKey), "true");
  EXPECT_TRUE(HasButton("btnOptionsConsole"));

  // The same save again: the stored key does not bring the console up by itself, but one plain
  // touch now does, with no drag.
  Start();
  WaitForMenu();
  EXPECT_FALSE(Console().IsAvailable());
  Move("down", {540, 200});
  Move("up", {540, 200});
  EXPECT_TRUE(Console().IsAvailable());
}

// Its button never lies over a popup, at home or in a level.
TEST_F(ConsoleTest, TheButtonHidesWhileAPopupIsOpen) {
  Boot(Json::Object({{"level", "12"}}));
  Unlock();
  Tap("btnSetting");
  WaitForPopup("PopupSetting");
  EXPECT_FALSE(HasButton("btnOptionsConsole"));
  Tap("btnClose", "PopupSetting");
  // The button is expected back only when the popup has finished its exit, not when its close
  // button is tapped.
  WaitUntil("the settings' exit", [this] { return !HasPopup("PopupSetting"); });
  EXPECT_TRUE(HasButton("btnOptionsConsole"));

  Tap("btnPlay");
  WaitForPlay();
  EXPECT_TRUE(HasButton("btnOptionsConsole"));
  Tap("btnPause");
  WaitForPopup("PopupPause");
  EXPECT_FALSE(HasButton("btnOptionsConsole"));
}

// Under the pause button in every level: the daily one has the same page and the same corner.
TEST_F(ConsoleTest, TheButtonStandsUnderThePauseButtonInTheDailyLevelToo) {
  // Set before the boot, because the home screen offers the day's level by this date.
  now = {2026, 3, 7, 10, 0, 0, DateTimeKind::Utc};
  const auto expectUnderPause = [this](const char* where) {
    // Both buttons are found in one look, so their positions belong to the same moment.
    const Json look = Look();
    const auto at = [&](const char* name) {
      for (const Json& button : look["buttons"].Items()) {
        if (button["name"] == name) return Vec2(button["x"].AsFloat(), button["y"].AsFloat());
      }
      // The lambda still has to return a point after the failure, so a missing button is named
      // here and the comparisons below go on with zeros.
      ADD_FAILURE() << "no " << name << " in " << where;
      return Vec2();
    };
    const Vec2 pause = at("btnPause");
    const Vec2 console = at("btnOptionsConsole");
    EXPECT_NEAR(console.x, pause.x, kUnderPauseSlack) << where;
    // Screen y grows downwards: the console's button must be lower than the pause button, by less
    // than the reach.
    EXPECT_GT(console.y, pause.y) << where;
    EXPECT_LT(console.y - pause.y, kUnderPauseReach) << where;
  };
  Boot(Json::Object(
      {{"level", "20"}, {"DailyChallenge_Cheat", "true"}, {MobileCheat::kPrefKey, "true"}}));
  WaitForText("Play March 7");
  // With the key already in the save, Init brings the button out without any gesture.
  Console().Init();
  Tap("_BtnPlay");
  WaitUntil("the daily level", [this] { return Look()["state"] == "Playing"; });
  Wait(1.5);
  ASSERT_EQ(Look()["scene"], "DailyChallenge");
  expectUnderPause("the daily level");

  // With the daily challenge switched off, the same level 20 save leads to an ordinary level,
  // which has to meet the same bounds.
  Boot(Json::Object(
      {{"level", "20"}, {"DailyChallenge_Cheat", "false"}, {MobileCheat::kPrefKey, "true"}}));
  Console().Init();
  Tap("btnPlay");
  WaitForPlay();
  Wait(1.5);
  expectUnderPause("a level");
}

TEST_F(ConsoleTest, ASwitchShowsAFreshCategoryAndHidesIt) {
  Boot(Json::Object({{"level", "12"}}));
  Unlock();
  OpenPanel();
  EXPECT_FALSE(HasButton("btnOptionsConsole"));
  // On, off and on again, so that hiding is checked and showing works a second time. The console's
  // list and the panel's tabs must agree after each tap.
  for (const bool shown : {true, false, true}) {
    Tap("Ads");
    Wait(0.6);
    EXPECT_EQ(HasCategory("Ads"), shown);
    EXPECT_EQ(HasButton("tabAds"), shown);
  }
  const auto categories = Console().Categories();
  ASSERT_EQ(categories.front().name, "_Main_");
  std::vector<std::string> first;
  for (const OptionEntry* entry : categories.front().entries) first.push_back(entry->name);
  // Only the first five are compared. A shorter list would be filled up with empty names and fail
  // the comparison.
  first.resize(5);
  EXPECT_EQ(first, (std::vector<std::string>{"Coin", "Level", "ShowSdkDebugger",
                                             "ToggleGamePlayStat", "Ads"}));
}

TEST_F(ConsoleTest, CoinsAreWholeAndALevelBelowTheFirstIsRefused) {
  Boot(Json::Object({{"level", "12"}}));
  Unlock();
  OpenPanel();
  // The fraction is cut off, not rounded: 12.9 gives 12 and not 13.
  Type("Coin", "12.9");
  EXPECT_EQ(Coins(), 12);
  Type("Coin", "-40");
  EXPECT_EQ(Coins(), 0) << "a balance below nothing";
  // A refused level leaves the save as it was and the panel open. An accepted one, as with 25
  // below, closes the panel and starts the level.
  Type("Level", "0");
  EXPECT_EQ(Pref("level"), "12");
  EXPECT_TRUE(HasPopup("PopupOptionsConsole"));

  Type("Level", "25");
  WaitForPlay();
  EXPECT_EQ(Look()["board"]["level"], 25);
  EXPECT_FALSE(HasPopup("PopupOptionsConsole"));
  EXPECT_EQ(Pref("level"), "25");
}

// Tapping into the level's field and out again, or closing the panel from it, starts nothing.
TEST_F(ConsoleTest, AFieldLeftAsItWasWritesNothing) {
  Boot(Json::Object({{"level", "12"}}));
  Unlock();
  OpenPanel();
  Tap("Level");
  // The field is left first by way of the tab and later by closing the panel, since either could
  // apply it. The pauses give a wrongly started level time to appear.
  Tap("tab" + Console().openCategory);
  Wait(1);
  EXPECT_TRUE(HasPopup("PopupOptionsConsole")) << "the level started";
  Tap("Level");
  Tap("btnClose", "PopupOptionsConsole");
  Wait(1);
  EXPECT_FALSE(IMainController::Service().InGameScene());
}

TEST_F(ConsoleTest, WinAndLoseEndALevelAndDoNothingAtHome) {
  Boot(Json::Object({{"level", "12"}}));
  Unlock();
  OpenPanel();
  Reach("Gameplay");
  // The switch in the main category makes the tab exist; the tap after it opens that tab.
  Tap("Gameplay");
  Tap("tabGameplay");
  for (const char* end : {"Win", "Lose"}) {
    Tap(end);
    Wait(1);
    EXPECT_EQ(Look()["scene"], "Menu");
    EXPECT_FALSE(HasPopup("PopupOptionsConsole"));
    // Win and Lose close the panel even when there is no level to end, so each round needs it open
    // again.
    OpenPanel();
  }

  Tap("tab_Main_");
  // Typing the level that is already saved still starts it. A field counts as left alone only when
  // nothing was typed into it.
  Type("Level", "12");
  WaitForPlay();
  OpenPanel();
  Tap("tabGameplay");
  Tap("Win");
  WaitForPopup("PopupWin");
  EXPECT_EQ(Look()["state"], "End");
}

TEST_F(ConsoleTest, TheOverlayShowsTheLevelAndHidesAgain) {
  Boot(Json::Object({{"level", "5"}}));
  WaitForPlay();
  // The console's button waits until the new booster's popup has gone.
  Tap("btnClaim", "PopupBoosterUnlocked");
  Unlock();
  OpenPanel();
  Tap("ToggleGamePlayStat");
  Tap("btnClose");
  Wait(1.5);
  EXPECT_TRUE(HasText("Progress:\n0%"));
  int colours = 0;
  int diff = 0;
  int rate = 0;
  // The overlay's lines are counted by their beginnings, because the numbers in them depend on the
  // level.
  for (const Json& text : Look()["texts"].Items()) {
    const std::string& shown = text["text"].AsString();
    if (shown.starts_with("Diff: ")) ++diff;
    // The heading with its line break takes 11 characters, so 15 in all means a value of exactly
    // four.
    if (shown.starts_with("Difficult:\n") && shown.size() == 15) ++rate;
    for (const char* colour : {"Red: ", "Blue: ", "Green: ", "Yellow: "}) {
      // A text may name several colours and counts once for each, so only a total above zero is
      // asked for.
      if (shown.find(colour) != std::string::npos) ++colours;
    }
  }
  EXPECT_EQ(diff, 1);
  EXPECT_EQ(rate, 1);
  EXPECT_GT(colours, 0);
  OpenPanel();
  Tap("ToggleGamePlayStat");
  Wait(0.5);
  EXPECT_FALSE(HasText("Progress:\n0%"));
}

TEST_F(ConsoleTest, ALevelRangeStartsTheCheckAndAnythingElseNothing) {
  Boot(Json::Object({{"level", "12"}}));
  Unlock();
  OpenPanel();
  Reach("AutoTest");
  Tap("AutoTest");
  Tap("tabAutoTest");
  // Not a range, so the button starts no check and the panel stays open.
  Type("CheckLevelData", "abc");
  Tap("CheckLevel");
  Wait(1);
  EXPECT_EQ(Logged("Start check level"), 0);
  EXPECT_TRUE(HasPopup("PopupOptionsConsole"));

  // Straight from the field to the button, as a tester would.
  Tap("CheckLevelData");
  // Typed without the Type helper, which would leave the field by the tab. Here the tap on the
  // button has to apply the text before the check reads it.
  Do("type", Json::Object({{"text", std::string(12, '\b') + "1-2"}}));
  Tap("CheckLevel");
  // The range 1-2 covers two levels with one verdict each. Playing them takes far longer than a
  // popup does, hence the larger limit.
  WaitUntil("two verdicts", [&] { return Logged("Level can win") == 2; }, 120);
  EXPECT_EQ(Logged("Start check level 1-"), 1);
  EXPECT_FALSE(HasPopup("PopupOptionsConsole"));
}

TEST_F(ConsoleTest, TheBotsPlayTheRunningLevel) {
  Boot(Json::Object({{"level", "4"}}));
  WaitForPlay();
  Unlock();
  OpenPanel();
  Reach("Gameplay");
  Tap("Gameplay");
  Tap("tabGameplay");
  Tap("ToggleAutoPlay");
  Tap("btnClose");
  // Taken before the bot has had time to play; the count after three seconds must be equal
  // although progress was made.
  const int before = Look()["board"]["free_holes"].AsInt();
  Wait(3);
  const Json board = Look()["board"];
  EXPECT_GT(board["progress"].AsFloat(), 0);
  // Only into boxes: the row of holes stays as it was.
  EXPECT_EQ(board["free_holes"].AsInt(), before);

  OpenPanel();
  // The first bot is switched off before the ghost mode goes on, so it is the ghost mode that has
  // to finish the level.
  Tap("ToggleAutoPlay");
  Tap("ToggleGhostMode");
  Tap("btnClose");
  WaitForPopup("PopupWin");
}

TEST_F(ConsoleTest, TenBoostersOfTheChosenKind) {
  Boot(Json::Object({{"level", "12"}}));
  Unlock();
  OpenPanel();
  Reach("GameResources");
  Tap("GameResources");
  Tap("tabGameResources");
  // Each tap moves on to another kind, so the loop relies on Hammer being one of those that the
  // entry goes through.
  while (Console().Find("GameResources", "SelectBoosterType")->read() != "Hammer") {
    Tap("SelectBoosterType");
    Wait(0.6);
  }
  const int before = IBoosterPersistentData::Service().GetBoosterAmount(eBoosterType::Hammer);
  Tap("Add10Booster");
  // Measured against the amount before, so what the save held at the start does not matter.
  EXPECT_EQ(IBoosterPersistentData::Service().GetBoosterAmount(eBoosterType::Hammer), before + 10);
}

TEST_F(ConsoleTest, TheDailyChallengeSwitchIsReadAtOnce) {
  Boot(Json::Object({{"level", "20"}}));
  EXPECT_FALSE(IDailyChallengeService::Service().IsEnable());
  Unlock();
  OpenPanel();
  Reach("DailyChallenge");
  Tap("DailyChallenge");
  // The switch and the tab are named differently: the tab carries the category's name, which here
  // has a space.
  Tap("tabDaily Challenge");
  Tap("EnableDailyChallenge");
  // No restart lies between the tap and this check, so the service has to read the changed switch
  // at once, and again when it is turned back.
  EXPECT_TRUE(IDailyChallengeService::Service().IsEnable());
  EXPECT_EQ(Pref("DailyChallenge_Cheat"), "true");
  Wait(0.6);
  Tap("EnableDailyChallenge");
  EXPECT_FALSE(IDailyChallengeService::Service().IsEnable());
}

// A window of the timed events opens on this Monday and closes at the start of Friday.
const DateTime kEventMonday{2025, 3, 31, 11, 30, 0, DateTimeKind::Utc};

TEST_F(ConsoleTest, TheCauldronsJamAndStageReachItsPuzzle) {
  awake = {"scriptable_magic_cauldron"};
  now = kEventMonday;
  Boot(Json::Object({{"level", 40}}));
  Wait(1);
  ASSERT_TRUE(HasButton("btnMagicCauldron"));
  Unlock();
  OpenPanel();
  Reach("MagicCauldron");
  Tap("MagicCauldron");
  Tap("tabMagic Cauldron");
  IMagicCauldronService& service = IMagicCauldronService::Service();
  Type("AddScore", "7");
  Type("SelectStage", "1");
  // Stage 99 and pool 99 do not exist. They are refused, so the stage stays at the 1 typed before
  // and the pool stays at 0.
  Type("SelectStage", "99");
  Type("PoolIdx", "99");
  EXPECT_EQ(service.PlayerElixir(), 7);
  EXPECT_EQ(service.PlayerStage(), 1);
  EXPECT_EQ(service.PoolIdx(), 0);

  Tap("btnClose", "PopupOptionsConsole");
  Tap("btnMagicCauldron");
  WaitForPopup("MagicCauldronPopupStart");
  // Closing the start popup is what leads on to the puzzle.
  Tap("btnClose", "MagicCauldronPopupStart");
  WaitForPopup("MagicCauldronPopup");
  Wait(2);
  const auto& puzzle = *IPopupContainer::Service().GetPopup<MagicCauldron::MagicCauldronPopup>();
  EXPECT_EQ(puzzle.txtPlayerElixir->GetText(), "7");
  // Stages count from 0 and the page from 1, so stage 1 reads as the second reward.
  EXPECT_EQ(puzzle.txtPage->GetText(), "Reward: 2");
  EXPECT_EQ(Console().Find("Magic Cauldron", "UserSegment")->read(), "1") << "the first segment";
}

// On a Friday no window is open and the player is below the unlock level.
TEST_F(ConsoleTest, TheCauldronsActivationOpensARunToPlay) {
  awake = {"scriptable_magic_cauldron"};
  // Four days after the Monday, when the window has closed.
  now = kEventMonday.AddDays(4);
  Boot(Json::Object({{"level", 12}}));
  Wait(1);
  EXPECT_FALSE(HasButton("btnMagicCauldron"));
  Unlock();
  OpenPanel();
  Reach("MagicCauldron");
  Tap("MagicCauldron");
  Tap("tabMagic Cauldron");
  // Opens the event in spite of both the date and the level, and the home button appears without a
  // restart.
  Tap("ActiveEvent");
  Tap("btnClose", "PopupOptionsConsole");
  WaitUntil("the home button", [this] { return HasButton("btnMagicCauldron"); });
  Tap("btnMagicCauldron");
  WaitForPopup("MagicCauldronPopupStart");
  Tap("btnClose", "MagicCauldronPopupStart");
  WaitForPopup("MagicCauldronPopup");
  EXPECT_TRUE(IMagicCauldronService::Service().IsEventStarted());
  // No score was typed here, so these three come with the new run.
  EXPECT_EQ(IMagicCauldronService::Service().PlayerElixir(), 3);
}

TEST_F(ConsoleTest, ThePinataSwitchAndCandiesReachTheEvent) {
  now = kEventMonday;
  Boot(Json::Object({{"level", 21}}));
  // Used only up to the next boot; after that the service is fetched again.
  IPinataPartyService& quiet = IPinataPartyService::Service();
  EXPECT_FALSE(quiet.IsEnableEvent());
  Unlock();
  OpenPanel();
  Reach("PinataParty");
  Tap("PinataParty");
  Tap("tabPinata Party");
  Tap("EnablePinataParty");
  EXPECT_TRUE(quiet.IsEnableEvent());
  EXPECT_EQ(Pref("PinataParty_Cheat"), "true");

  // The run starts at the next start, and its popup with it.
  Boot();
  WaitForPopup("PinataParty_Popup_Main");
  Tap("btnClose", "PinataParty_Popup_Main");
  // After the restart a plain touch is enough, since the unlock is in the save.
  Move("down", {540, 200});
  Move("up", {540, 200});
  OpenPanel();
  Reach("PinataParty");
  // Which categories are shown does not outlast a restart, so the switch has to be tapped again.
  Tap("PinataParty");
  Tap("tabPinata Party");
  // Ten candies are enough to smash the first pinata, whose claim button the last wait looks for.
  Type("AddScore", "10");
  EXPECT_EQ(IPinataPartyService::Service().Score(), 10);
  Tap("btnClose", "PopupOptionsConsole");
  Tap("btnPinataParty");
  WaitForPopup("PinataParty_Popup_Main");
  WaitUntil("the first pinata to smash",
            [this] { return HasButton("_BtnClaim", "PinataParty_Popup_Main"); });
}

TEST_F(ConsoleTest, TheSubstituteAnswersEveryAdvertisementOnce) {
  // The advertisements are set up to have nothing to show, so what is ready later comes from the
  // substitute.
  Boot(Json::Object({{"level", "12"}}), Json::Object({{"ads", Json::Object({{"fill", false}})}}));
  EXPECT_FALSE(IAdsService::Service().IsRewardedReady());
  CheatAds::CheatADs();
  IAdsService* substitute = IAdsService::TryGet();
  CheatAds::CheatADs();
  // A second call must keep the substitute that is already in place and not put another one over
  // it.
  EXPECT_EQ(IAdsService::TryGet(), substitute);
  EXPECT_TRUE(substitute->IsRewardedReady());
  EXPECT_EQ(substitute->GetBannerHeight(), 0);
  bool rewarded = false;
  substitute->ShowRewarded("test", [&] { rewarded = true; });
  Wait(0.1);
  EXPECT_TRUE(rewarded);
}

// A day on which every timed event runs, the season pass and the weekly quests with them.
const DateTime kEveryEventDay{2026, 3, 4, 10, 0, 0, DateTimeKind::Utc};

class ConsoleEventsTest : public ConsoleTest {
 protected:
  // Set in the constructor, so the values are there before the first boot reads them.
  ConsoleEventsTest() {
    now = kEveryEventDay;
    withEvents = true;
    withSales = true;
  }
  // The category, shown by its switch in the main one.
  void Show(const std::string& toggle) { Console().Find(SROptions::CategoryName, toggle)->press(); }
  // Goes straight to the entry, with no field to focus or leave, so the text is applied during the
  // call and can be checked on the next line.
  void Write(const std::string& category, const std::string& entry, std::string_view text) {
    Console().Find(category, entry)->write(text);
  }
  void Press(const std::string& category, const std::string& entry) {
    Console().Find(category, entry)->press();
  }
  std::string Read(const std::string& category, const std::string& entry) {
    return Console().Find(category, entry)->read();
  }
  // Adds to the caller's prefs the unlock key and a schedule whose unlock level, 21, lies below
  // the 50 that these tests start at. Init then brings the console up without a gesture.
  void BootWithConsole(Json prefs) {
    prefs.Set(MobileCheat::kPrefKey, "true");
    prefs.Set(
        "scriptable_wtk",
        R"({"IsEnable":true,"LevelUnlock":21,"ScheduleEvents":[{"startDate":0,"endDate":6}]})");
    Boot(prefs);
    Wait(2);
    Console().Init();
  }
};

TEST_F(ConsoleEventsTest, TheSeasonPassTheStreakAndTheRaceTakeTheirScores) {
  BootWithConsole(Json::Object({{"level", 50}}));
  IBattlePassService& pass = IBattlePassService::Service();
  Show("BattlePass");
  const int keys = pass.GetScore();
  Write("Battle Pass", "AddScore", "5");
  EXPECT_EQ(pass.GetScore(), keys + 5);
  // DataBP is the pass's data as JSON text, and its score has to agree with the service.
  EXPECT_EQ(Json::Parse(Read("Battle Pass", "DataBP"))["score"], keys + 5);
  Press("Battle Pass", "ResetBP");
  EXPECT_EQ(pass.GetScore(), 0);

  Show("WinStreak");
  IWTKService& streak = IWTKService::Service();
  const int streakScore = streak.Score();
  Write("Win Streak", "AddKeys", "3");
  EXPECT_EQ(streak.Score(), streakScore + 3);

  Show("DuckRace");
  IDRService& race = IDRService::Service();
  Write("Duck Race", "SelectStage", "2");
  ASSERT_EQ(race.CurrentStage(), 2);
  EXPECT_EQ(Read("Duck Race", "SelectStage"), "2");
  // Stages that the race does not have are refused.
  for (const std::string_view stage : {"0", "-1", "99"}) {
    // Stage 2 is set beforehand, so a refusal shows as no change, and the console must read back
    // the same stage.
    Write("Duck Race", "SelectStage", stage);
    EXPECT_EQ(race.CurrentStage(), 2) << stage;
  }
  EXPECT_EQ(Read("Duck Race", "SelectStage"), std::to_string(race.CurrentStage()));
  Write("Duck Race", "AddScore", "1");
  EXPECT_EQ(race.Score(), 1);
  EXPECT_FALSE(Read("Duck Race", "TimeBots").empty());
  // Both values are written in turn, so the check cannot pass just because one of them was already
  // there.
  for (const bool first : {true, false}) {
    Write("Duck Race", "IsFirstJoin", first ? "true" : "false");
    EXPECT_EQ(race.IsFirstJoin(), first);
  }
}

TEST_F(ConsoleEventsTest, KeysCountInTheLevelAndTheStarterPackKeepsToItsTiers) {
  BootWithConsole(Json::Object({{"level", 50}}));
  Show("SalePack");
  Write("SalePack_StarterPack", "EnableStarterPack", "true");
  EXPECT_EQ(Pref(IStarterPackService::kCheatKey), "true");
  IStarterPackService& starter = IStarterPackService::Service();
  Write("SalePack_StarterPack", "PackStarterPack", "1");
  const std::string first = starter.GetCurrentPack().iap;
  // Tiers run from 1 to 4. The two ends must offer different packs, otherwise the refusals below
  // would prove nothing.
  Write("SalePack_StarterPack", "PackStarterPack", "4");
  const std::string last = starter.GetCurrentPack().iap;
  EXPECT_NE(last, first);
  // Tiers that the pack does not have are refused.
  for (const std::string_view tier : {"0", "5", "-2"}) {
    Write("SalePack_StarterPack", "PackStarterPack", tier);
    EXPECT_EQ(starter.GetCurrentPack().iap, last) << tier;
  }

  // The keys belong to a running level, so one has to be started before the bridge is active.
  App::Play();
  WaitForPlay();
  Show("KeyCollection");
  IKeyCollectorGameBridge& keys = IKeyCollectorGameBridge::Service();
  ASSERT_TRUE(keys.IsActive());
  Write("Key Collection", "AddKeys", "2");
  EXPECT_EQ(keys.KeyCountThisLevel(), 2);
  // Taking five from two stops at 0 and does not go to -3.
  Write("Key Collection", "AddKeys", "-5");
  EXPECT_EQ(keys.KeyCountThisLevel(), 0);
}

TEST_F(ConsoleEventsTest, LivesAndWeeklyQuestsTakeTheAmountsTyped) {
  BootWithConsole(Json::Object({{"level", 50}}));
  Show("LiveAndQuest");
  ILiveService& lives = ILiveService::Service();
  Press("Live System", "ForceEnable");
  EXPECT_TRUE(lives.IsEnable());
  EXPECT_EQ(Read("Live System", "IsEnable"), "true");
  // Three lives are lost first so that there is room for the two added; at full lives the sum
  // could not show.
  for (int lost = 0; lost < 3; ++lost) lives.DecreaseLive();
  const int left = lives.LiveLeft();
  Write("Live System", "CheatAmount", "2");
  Press("Live System", "AddLife");
  EXPECT_EQ(lives.LiveLeft(), left + 2);
  Press("Live System", "RefillLive");
  EXPECT_TRUE(lives.IsFullLive());
  // A refill gives full lives but not unlimited ones, so the check after the next press proves
  // that press alone.
  EXPECT_FALSE(lives.IsInfinityLive());
  // One amount serves both buttons: it was the number of lives above and is the size of the
  // unlimited grant here.
  Write("Live System", "CheatAmount", "60");
  Press("Live System", "AddInfinityLife");
  EXPECT_TRUE(lives.IsInfinityLive());

  IWeeklyQuestService& quests = IWeeklyQuestService::Service();
  ASSERT_TRUE(quests.IsActive());
  // Chooses the quest that AddQuest feeds, so it is written before the press, and progress is read
  // for the same quest.
  Write("Weekly Quest", "QuestType", "Spend300Coin");
  const int progress = quests.GetQuestProgress(EWeeklyQuestQuestType::Spend300Coin);
  Write("Weekly Quest", "AddQuestAmount", "40");
  Press("Weekly Quest", "AddQuest");
  EXPECT_EQ(quests.GetQuestProgress(EWeeklyQuestQuestType::Spend300Coin), progress + 40);
  const int points = quests.GetCurrentPoint();
  Write("Weekly Quest", "AddPointAmount", "7");
  Press("Weekly Quest", "AddPoint");
  EXPECT_EQ(quests.GetCurrentPoint(), points + 7);
  // Shown again, the category starts from nothing.
  Show("LiveAndQuest");
  // The first press hides the category and this one shows it again. The 7 typed before is gone.
  Show("LiveAndQuest");
  EXPECT_EQ(Read("Weekly Quest", "AddPointAmount"), "0");
}

// One way into a tool: the switch in the main category, the category it shows, the entry to tap
// there and the scene that this loads. playsALevel is false for a tool that opens without a
// running level, where waiting for play would not end and there is no pause button to leave by.
struct Opener {
  const char* toggle;
  const char* category;
  const char* entry;
  const char* scene;
  bool playsALevel;
};

class ToolOpenersTest : public ConsoleTest {
 protected:
  // By the console's entry, as a tester does, from the home screen.
  void Open(const Opener& opener) {
    // The 100 coins are a marker: they must be unchanged once the tool has been left.
    Boot(Json::Object({{"level", "12"}, {"coin", "100.0"}, {MobileCheat::kPrefKey, "true"}}));
    // One picture is enough for the batch.
    ToolScenes::RangeOf(ScsLevel::kScene).LevelTo = batchLevels;
    Console().Init();
    OpenPanel();
    Reach(opener.toggle);
    Tap(opener.toggle);
    Tap(std::string("tab") + opener.category);
    Reach(opener.entry);
    Tap(opener.entry);
    // The menu must be gone first, so that its state is not taken for the tool's.
    WaitUntil("the tool's level", [&] {
      return !Scenes::IsLoaded("Menu") && (!opener.playsALevel || Look()["state"] == "Playing");
    });
  }
  // The console's Level field, which plays that level of the game.
  void PlayLevelByConsole() {
    OpenPanel();
    Tap("tab_Main_");
    Type("Level", "12");
    WaitForPlay();
  }
  // Home from the pause, or the console's level where there is no level to pause.
  void Leave(const Opener& opener) {
    // A running level is left through its pause popup. Without one, the console's Level field is
    // the way back into the game.
    if (opener.playsALevel) {
      Tap("btnPause");
      WaitForPopup("PopupPause");
      Tap("btnHome", "PopupPause");
      WaitForMenu();
    } else {
      PlayLevelByConsole();
    }
    Wait(1);
  }

  // How many levels the batch goes through. Open reads it, so a test that wants more sets it
  // beforehand.
  int batchLevels = 1;
};

// Each of the designers' scenes opens from its entry, plays, and gives way to the game as a level
// does.
TEST_F(ToolOpenersTest, EachDesignersSceneOpensFromItsEntryAndGivesWayToTheGame) {
  constexpr Opener kOpeners[] = {
      {"AutoTest", "AutoTest", "DevScene", DevSceneAutoPlay::kScene, true},
      {"Creative", "Creative", "LevelDesign", LoadLevelFromLevelDesign::kScene, true},
      {"Creative", "Creative", "LoadLevelFromAssetBundle", LoadLevelFromAssetBundle::kScene, false},
      {"Creative", "Creative", "ScsLevel", ScsLevel::kScene, true},
  };
  for (const Opener& opener : kOpeners) {
    SCOPED_TRACE(opener.entry);
    Open(opener);
    EXPECT_FALSE(HasPopup("PopupOptionsConsole"));
    // Made a string so that the texts are compared and not the addresses of two literals.
    const bool isBatch = opener.scene == std::string(ScsLevel::kScene);
    // The batch unloads its own scene as it starts, and begins at the first level.
    if (!isBatch) EXPECT_TRUE(Scenes::IsLoaded(opener.scene));
    if (opener.playsALevel) {
      // The batch starts from level 1, the other tools from the 12 in the save.
      const int level = isBatch ? 1 : 12;
      EXPECT_EQ(Look()["board"]["id"], Services::Get<ILevelCollection>().GetLevel(level).GetId());
      Wait(2);
    }
    Leave(opener);
    // Neither the tool's scene nor the statistics scene may stay loaded beneath the game.
    EXPECT_FALSE(Scenes::IsLoaded(opener.scene));
    EXPECT_FALSE(Scenes::IsLoaded(DevSceneAutoPlay::kStatScene));
    EXPECT_EQ(Coins(), 100);
    // The screen that follows was built with the player's own coins.
    EXPECT_TRUE(HasText("100"));
  }
  // Looked for under the test's own data folder, after the batch in the last round has taken its
  // picture.
  const std::filesystem::path pictures = std::filesystem::path(data.Path()) / ScsLevel::kFolder;
  EXPECT_TRUE(std::filesystem::exists(pictures));
}

// A level of the game, or another tool, asked for while the batch is still building and
// photographing its levels, takes over: the batch stops where it is, quietly.
TEST_F(ToolOpenersTest, TheBatchGivesWayToALevelOrAToolAskedForMidway) {
  // Enough levels for the batch to be still at work when it is interrupted five seconds in.
  batchLevels = 30;
  for (const bool toTheGame : {true, false}) {
    SCOPED_TRACE(toTheGame ? "the game" : "the design tool");
    Open({"Creative", "Creative", "ScsLevel", ScsLevel::kScene, true});
    Wait(5);
    if (toTheGame) {
      PlayLevelByConsole();
    } else {
      OpenPanel();
      // The category has been shown since Open, so its tab is there. Tapping the switch again
      // would hide it.
      Tap("tabCreative");
      Reach("LevelDesign");
      Tap("LevelDesign");
      // The batch's own level reads as playing too, so the design scene must be loaded as well.
      WaitUntil("the design", [&] {
        return Scenes::IsLoaded(LoadLevelFromLevelDesign::kScene) && Look()["state"] == "Playing";
      });
    }
    // Leaves a batch that had not stopped time to replace the board or end the level. Both routes
    // lead to level 12, so one comparison serves the two rounds.
    Wait(5);
    EXPECT_EQ(Look()["board"]["id"], Services::Get<ILevelCollection>().GetLevel(12).GetId());
    EXPECT_EQ(Look()["state"], "Playing");
  }
}

}  // namespace
}  // namespace boltara
