/*
 * Plays the Duck Race event end to end: a saved race and a fixed clock go in, buttons and popups
 * are driven as a player would, and the outcome is read from the screen, the race service and the
 * saved record. A level win or loss changes the score at once, while the button and the race
 * screen catch up later with an animation, so the tests wait for that replay before they judge
 * positions or touch. Several tests boot a second time without preferences to carry on from what
 * the first run saved.
 */
#include "contracts/duck_race.h"

#include "contracts/game_controller.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/clip/clip_states.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/duck_race/dr_data.h"
#include "features/duck_race/dr_game_bridge.h"
#include "features/duck_race/ui/dr_button.h"
#include "features/duck_race/ui/dr_duck.h"
#include "features/duck_race/ui/dr_mini_popup.h"
#include "features/duck_race/ui/dr_popup_main.h"
#include "features/duck_race/ui/dr_popups.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "flows/game_test.h"
#include "ui/popups/popups.h"
#include "ui/widgets/level_progress_bar.h"

namespace boltara {
namespace {

using namespace DuckRace;

constexpr const char* kStart = "DR_Popup_Start";
constexpr const char* kMain = "DR_Popup_Main";
constexpr const char* kInfo = "DR_Popup_Info";
constexpr const char* kSearching = "DR_Popup_Searching";
constexpr const char* kEnd = "DR_Popup_End";
constexpr const char* kClaim = "PopupClaimReward";
// Monday 2025-03-31 opens a window that closes at the start of Friday.
const DateTime kMonday{2025, 3, 31, 11, 30, 0, DateTimeKind::Utc};
constexpr int kWindowEnd = 1743724800;
// The same instant as kMonday in Unix seconds; the two have to change together.
constexpr int kMondayUnix = 1743420600;
// Falls in 2033, long after the window closes, so a step set for this time is not reached during a
// test.
constexpr int kFarAhead = 2000000000;

// The defaults give an active first stage with nobody having scored; a test names only what
// differs.
struct SavedRace {
  bool active = true;
  int stage = 1;
  int score = 0;
  // One score per rival, and the length sets how many rivals there are. The tests use three on
  // stage 1, four on stage 2 and five on stage 4.
  std::vector<int> rivals = {0, 0, 0};
  // Seconds from the start of the test until the first rival's last level, when it is to win.
  std::optional<int> firstRivalWinsIn;
  bool playerWon = false;
  bool confirmed = false;
  // Movement the race screen has yet to replay: -2 with a score of 0 means the duck still has to
  // fall back two steps.
  int popupCache = 0;
  // May be shorter than the list of rivals; the rest are called "Rival 0", "Rival 1" and so on by
  // their index.
  std::vector<std::string> names;
};

class DuckRaceTest : public GameTest {
 protected:
  // Set before any Boot, so each game starts on that Monday unless the test changes the clock
  // first.
  DuckRaceTest() {
    awake = {"scriptable_dr"};
    now = kMonday;
  }

  static IDRService& Service() { return IDRService::Service(); }
  static DR_Button& Button() { return *Scenes::Find<DR_Button>(); }
  // The race screen has to be open when this is called, and the reference should not be kept past
  // its closing or a restart.
  static DR_Popup_Main& Main() { return *IPopupContainer::Service().GetPopup<DR_Popup_Main>(); }

  // A race on stage 1 that the race screen has shown before, so that nothing comes up by itself.
  static Json Saved(int level, const SavedRace& race) {
    DRData data;
    data.isActive = race.active;
    data.isNConfirmedCompleted = true;
    data.endDate = kWindowEnd;
    data.isTutorial = false;
    data.isWorked = true;
    data.isFirstJoin = false;
    data.raceStage = race.stage;
    data.sTimeStage = kMondayUnix - 3600;
    data.score = race.score;
    data.isPWin = race.playerWon;
    data.isStageConfirmed = race.confirmed;
    std::vector<DRBotData> bots;
    for (size_t i = 0; i < race.rivals.size(); ++i) {
      DRBotData bot{.name = i < race.names.size() ? race.names[i] : "Rival " + std::to_string(i),
                    .score = race.rivals[i]};
      if (i == 0 && race.firstRivalWinsIn) {
        const int last = kMondayUnix + *race.firstRivalWinsIn;
        // Three steps a minute apart, the last at the requested moment. With -30 they fall 150, 90
        // and 30 seconds before the start, so the rival has already completed the three levels of
        // stage 1.
        for (int step = 2; step >= 0; --step) bot.botJourneys.push_back({true, last - 60 * step});
        // The score starts from zero because the steps above supply the points; a value from the
        // rivals list would be counted on top.
        bot.score = 0;
      } else {
        // With its only step far in the future, the rival keeps the score it was given.
        bot.botJourneys = {{true, kFarAhead}};
      }
      bots.push_back(bot);
    }
    data.bots = bots;
    // The race is stored as JSON text inside a preference, which is why it is dumped here and
    // parsed again in Record.
    return Json::Object({{"level", level},
                         {"DuckRace", ToJson(data).Dump()},
                         {"DuckRace_ScorePopupCache", race.popupCache}});
  }
  // Reads the saved preference rather than the service, so a check on it shows what the next start
  // will find.
  Json Record() { return Json::Parse(Pref("DuckRace")); }

  // Each poll taps the first screw that is tappable and not blocked, then asks the controller
  // whether a move was made. A tap that had no effect is thus followed by another on the next
  // poll.
  void MakeAMove() {
    WaitUntil("a move", [this] {
      for (const Json& screw : Look()["board"]["screws"].Items()) {
        if (!screw["tappable"].AsBool() || screw["blocked"].AsBool()) continue;
        Do("tap", Json::Object({{"x", screw["x"]}, {"y", screw["y"]}}));
        break;
      }
      return IGameController::Service().IsFirstMove();
    });
  }
  // Stops at the home button: the warnings that may follow are left to the caller.
  void QuitTheLevel() {
    Tap("btnPause");
    Tap("btnHome", "PopupPause");
  }
  void Collect() {
    WaitForPopup(kClaim);
    Wait(1);
    Tap("btnCollect", kClaim);
    // Waits until the popup has gone, so that callers can compare coins or look for the next popup
    // straight away.
    WaitUntil("the claim", [this] { return !HasPopup(kClaim); });
  }
  // Where the duck is drawn along its lane, as opposed to the racer's score, which can already be
  // ahead of it during a replay.
  static float Shown(const DR_Racer& lane) { return lane._Duck->Progress(); }
  // The lose popup carries the panel too, and is reached without a win.
  void FindThePanel() {
    Tap("btnPlay");
    WaitForPlay();
    PlayUntilStuck();
    // Getting stuck may bring the revive offer first; it is declined so that both routes end in
    // the lose popup.
    if (HasPopup("PopupOfferRevive")) Tap("btnX", "PopupOfferRevive");
    WaitForPopup("PopupLose");
    WaitUntil("the panel", [] { return Scenes::Find<DR_Mini_Popup>() != nullptr; });
  }
  static std::string StartText() {
    // Valid only while the start popup is open.
    return IPopupContainer::Service().GetPopup<DR_Popup_Start>()->_TxtContent->GetText();
  }
};

TEST_F(DuckRaceTest, BelowTheUnlockLevelTheButtonIsAGreyTeaserFromLevel21) {
  const struct {
    int level;
    bool shown;
  } cases[] = {{20, false}, {22, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Stop();
    // Without this the second round would inherit the save of the first.
    EraseSave();
    Boot(Json::Object({{"level", c.level}}));
    Wait(1);
    EXPECT_EQ(HasButton("btnDuckRace"), c.shown);
    if (!c.shown) continue;
    EXPECT_TRUE(HasText("Level 26"));
    Tap("btnDuckRace");
    WaitForText("Unlock at level 26");
    // The tap on the locked button answers with a text only; no popup may open.
    EXPECT_TRUE(Look()["popups"].Items().empty());
  }
}

TEST_F(DuckRaceTest, ANewRunStartsWithHowToPlayTheLivesBonusAndASearchThenAnEmptyRace) {
  Boot(Json::Object({{"level", 26}}));
  WaitForPopup(kStart);
  const Json record = Record();
  EXPECT_TRUE(record["isActive"].AsBool());
  EXPECT_EQ(record["endDate"], kWindowEnd);
  // From 1743420600 to 1743724800 is 304200 seconds, or 3 days and 12.5 hours; the half hour is
  // not shown.
  EXPECT_TRUE(HasText("3d 12h"));
  EXPECT_EQ(StartText(), "Start Duck Race 1 to win amazing rewards and advance to the next race!");
  Tap("_BtnStart", kStart);
  WaitForPopup(kInfo);
  Tap("btnGotIt", kInfo);
  ASSERT_TRUE(Service().IsScriptLives());
  WaitForText("Duck Race Started!");
  Collect();
  EXPECT_TRUE(ILiveService::Service().IsInfinityLive());
  WaitForPopup(kSearching);
  // The search has to stay up for a while, so it is checked again after two seconds before waiting
  // for its end.
  Wait(2);
  EXPECT_TRUE(HasPopup(kSearching));
  WaitUntil("the search", [this] { return !HasPopup(kSearching); });
  WaitForText("Duck Race 1");
  Wait(0.5);
  ASSERT_EQ(Service().Bots().size(), 3u);
  // The screen holds more lanes than stage 1 has rivals. Unused ones are skipped here, and the
  // fourth is checked to be hidden below.
  for (const auto& lane : Main()._Bots) {
    if (lane->GetNode().IsActiveSelf()) EXPECT_EQ(Shown(*lane), 0);
  }
  EXPECT_EQ(Shown(*Main()._Me), 0);
  EXPECT_FALSE(Main()._Bots[3]->GetNode().IsActiveSelf());
  // Both flags must be cleared in the save as well, or the next start could bring the introduction
  // and the bonus again.
  EXPECT_FALSE(Record()["isTutorial"].AsBool());
  EXPECT_FALSE(Record()["isGetStartBonus"].AsBool());
}

TEST_F(DuckRaceTest, AWinPopsIntoTheButtonAndTheDuckRunsToIt) {
  Boot(Saved(27, {}));
  // Raising the saved level from 27 to 28 is enough to count as a win; no level is played. The
  // point is added to the score and also held back for the button to animate.
  ILevelPersistentDataService::Service().SetLevel(28);
  Wait(0.1);
  EXPECT_EQ(Service().Score(), 1);
  EXPECT_EQ(Service().ScoreButtonCache(), 1);

  // Started without preferences, the game goes on from the save and the button plays the point it
  // still owes.
  Boot();
  WaitUntil("the button's animation", [] { return Service().ScoreButtonCache() == 0; });
  Wait(1.5);
  // One win out of the three that stage 1 asks for.
  EXPECT_FLOAT_EQ(Button()._ProgressFill->FillAmount(), 1.0f / 3);

  Tap("btnDuckRace");
  WaitForPopup(kMain);
  EXPECT_EQ(Main()._TxtMission->GetText(),
            "Beat <color=#FDF53D>3 consecutive levels</color> on your first try before others to "
            "complete the mission!");
  // One step of three ends at 0.333, so passing 0.33 means the run is practically complete.
  WaitUntil("the run", [] { return Shown(*Main()._Me) > 0.33f; });
  EXPECT_EQ(Main()._Me->Score(), 1);
  EXPECT_EQ(Service().ScorePopupCache(), 0);
}

TEST_F(DuckRaceTest, QuittingAfterAMoveWarnsOfTheStreakAndTheDuckFallsBack) {
  Boot(Saved(27, {.score = 2}));
  Tap("btnPlay");
  WaitForPlay();
  // The streak is at stake only in a level that has been touched, so a real move has to come
  // before the quit.
  MakeAMove();
  QuitTheLevel();
  // Two warnings come in turn, first about the life and then about the event. Both have to be
  // confirmed before the level is left.
  Tap("btnQuit", "PopupWarningLose_Live");
  WaitForPopup("PopupWarningLose_LiveOps");
  EXPECT_TRUE(HasText("-2"));
  Tap("btnQuit", "PopupWarningLose_LiveOps");
  WaitForMenu();
  WaitForPopup(kMain);
  // The score drops to 0 at once, while the duck still has to play its fall and travel back from
  // two steps. The waits below follow that replay.
  EXPECT_EQ(Service().Score(), 0);
  WaitUntil("the fall", [] { return Main()._Me->_Duck->_AnimDuck->CurrentState() == "Fail"; });
  WaitUntil("the way back", [] {
    return Main()._Me->_Duck->_AnimDuck->CurrentState() == "Idle" && Shown(*Main()._Me) == 0;
  });
  // Touch is blocked while the replay runs and has to come back after it.
  WaitUntil("touch", [] { return EventSystem::IsEnabled(); });
}

TEST_F(DuckRaceTest, ReachingTheTargetCelebratesAndTheClaimSurvivesAKillBeforeCollect) {
  // The player stands one win short of the target of 3 and the best rival has 2, so the next level
  // makes the player the first to finish.
  Boot(Saved(27, {.score = 2, .rivals = {1, 2, 0}}));
  ILevelPersistentDataService::Service().SetLevel(28);
  Wait(0.1);
  ASSERT_TRUE(Service().IsPWin());
  EXPECT_TRUE(Service().IsFirstWin());

  Boot();
  WaitForPopup(kMain);
  WaitUntil("the claim button", [this] { return HasButton("_BtnClaim", kMain); });
  EXPECT_TRUE(Main()._ConfettiWin->IsActiveSelf());
  EXPECT_TRUE(HasText("Race completed! Claim your reward to start the next race!"));
  // Read before the claim, as the baseline for both later starts.
  const int coins = Coins();
  Tap("_BtnClaim", kMain);
  WaitForText("Duck Race Reward");
  // The stage counts as confirmed from the claim tap, before anything is collected. The reward
  // must therefore be kept in the save on its own to survive the restart.
  EXPECT_TRUE(Record()["isStageConfirmed"].AsBool());

  // Killed before Collect: the reward is offered again at the next start, and paid once.
  Stop();
  Boot();
  WaitForText("Duck Race Reward");
  Collect();
  EXPECT_EQ(Coins(), coins + 50);
  // One more start after collecting shows that the reward is not offered or paid a second time.
  Stop();
  Boot();
  Wait(2);
  EXPECT_FALSE(HasText("Duck Race Reward"));
  EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(DuckRaceTest, ARivalWhoFinishedWhileTheGameWasClosedFailsTheRaceAndPaysNothing) {
  Boot(Saved(27, {.score = 1, .firstRivalWinsIn = -30}));
  // The rival's steps lie in the past, but the service takes them in only after the start, so the
  // race is not lost on the first frame.
  WaitUntil("the rivals' look", [] { return Service().IsBWin(); });
  const int coins = Coins();
  Tap("btnDuckRace");
  WaitForPopup(kMain);
  WaitUntil("the replay",
            [] { return Main()._TxtMission->GetText() == "Race failed! Better luck next time!"; });
  // A lost race is confirmed by the replay itself, with no tap, and must leave no reward waiting.
  WaitUntil("the confirmation", [this] { return Record()["isStageConfirmed"].AsBool(); });
  EXPECT_TRUE(Service().GetRewardsMissing().empty());
  WaitUntil("touch", [] { return EventSystem::IsEnabled(); });
  Wait(3);
  Tap("btnClose", kMain);
  WaitForPopup(kStart);
  // Still race 1: losing repeats the stage instead of advancing it.
  EXPECT_EQ(StartText(), "Start Duck Race 1 to win amazing rewards and advance to the next race!");
  EXPECT_FALSE(HasPopup(kClaim));
  EXPECT_EQ(Coins(), coins);
}

TEST_F(DuckRaceTest, TheEndPaysAnUnclaimedWinAndLetsTheQueueGoOn) {
  // Friday at 10:00, ten hours after the window closed. The race is already inactive, but its win
  // has not been claimed.
  now = DateTime{2025, 4, 4, 10, 0, 0, DateTimeKind::Utc};
  Boot(Saved(27, {.active = false, .score = 3, .playerWon = true}));
  WaitForPopup(kEnd);
  const int coins = Coins();
  Tap("_BtnContinue", kEnd);
  WaitForText("Duck Race Reward");
  // The reward holds the popup queue; only after collecting may the queue run empty, which is
  // checked further down.
  EXPECT_TRUE(IPopupContainer::Service().IsBusy());
  const Json record = Record();
  EXPECT_TRUE(record["isStageConfirmed"].AsBool());
  // Continuing settles the ended event in the save, even before the reward is collected.
  EXPECT_FALSE(record["isNConfirmedCompleted"].AsBool());
  Collect();
  EXPECT_EQ(Coins(), coins + 50);
  WaitUntil("the queue", [] { return !IPopupContainer::Service().IsBusy(); });
  WaitUntil("touch", [] { return EventSystem::IsEnabled(); });
  EXPECT_FALSE(HasButton("btnDuckRace"));
}

TEST_F(DuckRaceTest, ARaceScreenClosedDuringItsReplayGivesTouchBack) {
  // Score 0 with -2 still to replay makes the race screen open by itself and play a fall.
  Boot(Saved(27, {.score = 0, .popupCache = -2}));
  WaitForPopup(kMain);
  Wait(1);
  // Proves that the replay is holding touch at this moment. Otherwise the last check would pass
  // without testing anything.
  ASSERT_FALSE(EventSystem::IsEnabled());
  Main().Close();
  WaitUntil("the race screen to close", [this] { return !HasPopup(kMain); });
  EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(DuckRaceTest, TheWinningLevelsPanelShowsTheStandingsAndTheNextOneTheClaim) {
  Boot(Saved(27, {.score = 2, .rivals = {1, 2, 0}}));
  Tap("btnPlay");
  WaitForPlay();
  // Here the third point comes from a level that is really played, because the panel belongs to
  // the win popup.
  PlayToWin();
  WaitForPopup("PopupWin");
  ASSERT_TRUE(Service().IsPWin());
  const DR_Mini_Popup& panel = *Scenes::Find<DR_Mini_Popup>();
  EXPECT_TRUE(panel._ObStateRace->IsActiveSelf());
  EXPECT_EQ(panel._Me->_TxtScore->GetText(), "3/3");
  // Index 0 puts the player's row at the top of the standings, above the rival with 2.
  EXPECT_EQ(panel._Me->GetNode().SiblingIndex(), 0);

  // Another level's end: the won race is claimed from the panel.
  Stop();
  Boot();
  WaitForPopup(kMain);
  WaitUntil("the claim button", [this] { return HasButton("_BtnClaim", kMain); });
  // Closed without claiming, so that the win is still open when the panel appears.
  Tap("btnClose", kMain);
  WaitUntil("the race screen to close", [this] { return !HasPopup(kMain); });
  FindThePanel();
  const int coins = Coins();
  Tap("_BtnClaimRace");
  WaitForText("Duck Race Reward");
  EXPECT_TRUE(Record()["isStageConfirmed"].AsBool());
  Collect();
  EXPECT_EQ(Coins(), coins + 50);
  // After the claim the same panel moves on to the next stage.
  EXPECT_EQ(Scenes::Find<DR_Mini_Popup>()->_TxtRace->GetText(), "Duck Race 2");
}

TEST_F(DuckRaceTest, JoiningFromThePanelSearchesAndShowsEveryoneAtZero) {
  // Stage 1 is won and already confirmed, so the panel offers to join the next race instead of a
  // claim.
  Boot(Saved(27, {.score = 3, .rivals = {1, 2, 0}, .playerWon = true, .confirmed = true}));
  FindThePanel();
  Tap("_BtnJoinRace");
  WaitForPopup(kSearching);
  WaitUntil("the search", [this] { return !HasPopup(kSearching); });
  const DR_Mini_Popup& panel = *Scenes::Find<DR_Mini_Popup>();
  EXPECT_TRUE(panel._ObStateRace->IsActiveSelf());
  EXPECT_EQ(panel._TxtRace->GetText(), "Duck Race 2");
  EXPECT_EQ(panel._Me->_TxtScore->GetText(), "0/4");
  // Stage 2 asks for four levels and has four rivals, against three of each on stage 1.
  EXPECT_EQ(Service().Bots().size(), 4u);
}

// The chest at the end of the player's lane is the header's from the first frame, not only once
// the replay is over.
TEST_F(DuckRaceTest, TheLanesChestIsTheHeadersFromTheStart) {
  // Gives the index of the first active chest, or the number of chests if none is active, so a
  // missing chest fails the comparison too.
  const auto shown = [](const std::vector<Ref<Node>>& chests) {
    return std::ranges::find_if(chests,
                                [](const Ref<Node>& chest) { return chest->IsActiveSelf(); }) -
           chests.begin();
  };
  Boot(Saved(27, {.stage = 2, .score = 1, .rivals = {0, 1, 0, 2}}));
  Tap("btnDuckRace");
  WaitForPopup(kMain);
  // Stage 2 corresponds to index 1, in the lane as in the header.
  EXPECT_EQ(shown(Main()._Me->_Chests), 1);
  EXPECT_EQ(shown(Main()._Chests), 1);
  // The search above stops at the first active chest, so only a count can rule out a second one
  // showing with it.
  EXPECT_EQ(std::ranges::count_if(Main()._Me->_Chests,
                                  [](const Ref<Node>& chest) { return chest->IsActiveSelf(); }),
            1);
}

// Every word of the race screen and of the panel can be read on the shortest screen, the longest
// rival's name no smaller than the others.
TEST_F(DuckRaceTest, TheRacersNamesAndScoresAreReadableOnEveryScreen) {
  constexpr float kLeast = 32;
  const std::vector<std::string> names{"Lucas Moreau", "Mia Keller", "Fernanda Kusumawati",
                                       "Ana Silva", "Kenji Sato"};
  for (const glm::ivec2& size : {glm::ivec2(1080, 1920), glm::ivec2(1080, 2340)}) {
    options.size = size;
    // Stage 4 fills five lanes, one for each name, with the longest in the middle.
    Boot(Saved(27, {.stage = 4, .score = 1, .rivals = {2, 1, 0, 3, 1}, .names = names}));
    Tap("btnDuckRace");
    WaitForPopup(kMain);
    Wait(4);
    // The words come back with the size so that a failure names the text that is too small.
    const auto [least, words] = SmallestText(Main().GetNode());
    EXPECT_GE(least, kLeast) << "\"" << words << "\" at " << size.y;
    float first = 0;
    for (const auto& lane : Main()._Bots) {
      const float shown = lane->_TxtName->RebuildGeometry().fontSize;
      // The first lane sets the size that the others have to match exactly; shrinking only the
      // long name would fail.
      if (first == 0) first = shown;
      EXPECT_EQ(shown, first) << lane->_TxtName->GetText();
    }
    Tap("btnClose", kMain);
    WaitUntil("the race screen to close", [this] { return !HasPopup(kMain); });
    Stop();
    // The panel needs a stage 1 race of its own, and the next screen size starts fresh too.
    EraseSave();

    // Three rivals take the first three names, so the longest one is in the panel as well.
    Boot(Saved(27, {.score = 1, .rivals = {2, 1, 0}, .names = names}));
    Tap("btnPlay");
    WaitForPlay();
    PlayToWin();
    WaitForPopup("PopupWin");
    Wait(3);
    const auto [panelLeast, panelWords] = SmallestText(Scenes::Find<DR_Mini_Popup>()->GetNode());
    EXPECT_GE(panelLeast, kLeast) << "\"" << panelWords << "\" at " << size.y;
    Stop();
    EraseSave();
  }
}

// Declining the revive warns of the streak: the offer still says what its buttons buy, and the
// race's row says what it would cost.
TEST_F(DuckRaceTest, TheReviveOffersWarningSaysWhatEachChoiceBuysAndWhatTheRaceLoses) {
  Boot(Saved(27, {.score = 2, .rivals = {1, 2, 0}}));
  Tap("btnPlay");
  WaitForPlay();
  PlayUntilStuck();
  WaitForPopup("PopupOfferRevive");
  // This first tap does not close the offer: it turns it into the warning, and the button that
  // buys the revive has to remain.
  Tap("btnX", "PopupOfferRevive");
  WaitForText("You will lose your event progress!");
  Wait(1);
  const auto& popup = *IPopupContainer::Service().GetPopup<PopupOfferRevive>();
  // How the level got stuck decides which of two offers is shown, so the expected text follows the
  // group that is active.
  const std::string offer = popup.groupBox->IsActiveSelf() ? "Add a box and keep playing!"
                                                           : "Clear the holes and play on!";
  EXPECT_TRUE(HasText(offer));
  const DR_LostLose& row = *Scenes::Find<DR_LostLose>();
  EXPECT_TRUE(row.GetNode().IsActiveInHierarchy());
  // The whole streak of 2 would be lost.
  EXPECT_EQ(row.txtValue->GetText(), "-2");
  EXPECT_TRUE(HasButton("btnCoin", "PopupOfferRevive"));
}

// The day's level feeds no race and moves no journey: its win says which day it won, and the race
// stands where it stood.
TEST_F(DuckRaceTest, ADailyLevelsWinShowsItsDayAndNeitherTheRaceNorTheJourney) {
  Json prefs = Saved(27, {.score = 1, .rivals = {1, 2, 0}});
  prefs.Set("DailyChallenge_Cheat", "true");
  // Month and year match the fixed clock. One day is already won, so winning March 31 brings the
  // count to 2.
  prefs.Set("DailyChallengeData", Json::Object({{"isActive", true},
                                                {"isFirstPlayEvent", false},
                                                {"month", 3},
                                                {"year", 2025},
                                                {"daysWin", Json::Parse("[3]")},
                                                {"score", 1}})
                                      .Dump());
  Boot(prefs);
  Tap("btnDaily");
  Wait(1);
  Tap("_BtnPlay");
  WaitForTheDailyLevel();
  // The win is triggered through the controller, as only the popup after it matters here.
  IGameController::Service().Win();
  WaitForPopup("PopupWin");
  Wait(1);
  // A part that was not created at all counts as not shown, so either way of leaving it out
  // passes.
  const auto shown = [](const Component* part) {
    return part && part->GetNode().IsActiveInHierarchy();
  };
  EXPECT_FALSE(shown(Scenes::Find<DR_Mini_Popup>()));
  EXPECT_FALSE(shown(Scenes::Find<LevelProgressBar>()));
  EXPECT_TRUE(HasText("March 31 won!"));
  EXPECT_TRUE(HasText("2/3"));
  EXPECT_EQ(Service().Score(), 1);
}

}  // namespace
}  // namespace boltara
