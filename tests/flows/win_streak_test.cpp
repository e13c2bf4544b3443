/*
 * Drives the win streak event through the running game: the teaser before its unlock, the start of
 * a run, climbs and falls on the ladder, the end and the run after it. Most tests write a run into
 * the save with Saved, boot, and check screen, service and saved record against each other. A win
 * raises the score at once, while the button and the ladder catch up later from caches of their
 * own, which are back at 0 when the animation has played. Clock, save and screen size have to be
 * set before Boot.
 */
#include "contracts/win_streak.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/game_controller.h"
#include "contracts/level_data.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/clip/clip_player.h"
#include "engine/json/json_convert.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/win_streak/ui/wtk_button.h"
#include "features/win_streak/ui/wtk_ladder.h"
#include "features/win_streak/ui/wtk_popup_main.h"
#include "features/win_streak/wtk_data.h"
#include "flows/game_test.h"
#include "ui/popups/popups.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara {
namespace {

using namespace WinStreak;

constexpr const char* kStart = "WTK_Popup_Start";
constexpr const char* kMain = "WTK_Popup_Main";
constexpr const char* kInfo = "WTK_Popup_Info";
constexpr const char* kEnd = "WTK_Popup_End";
constexpr const char* kClaim = "PopupClaimReward";
// The window from Friday 2025-06-06 closes on the Monday after.
constexpr int kWindowEnd = 1749427200;
// This is 62 hours before kWindowEnd, which is Monday 2025-06-09 at 00:00 UTC.
const DateTime kFriday{2025, 6, 6, 10, 0, 0, DateTimeKind::Utc};

// The parts of a saved run that differ between tests. It stays an aggregate so that a test can
// name just the fields it changes, in the order declared here. A popupCache other than 0 leaves
// the ladder a change to play when it opens.
struct SavedRun {
  bool active = true;
  int score = 0;
  int levelPass = 0;
  std::vector<int> claimed;
  int mlsId = kEasySet;
  int popupCache = 0;
};

class WinStreakTest : public GameTest {
 protected:
  WinStreakTest() {
    awake = {"scriptable_wtk"};
    now = kFriday;
  }

  static IWTKService& Service() { return IWTKService::Service(); }
  static WTK_Button& Button() { return *Scenes::Find<WTK_Button>(); }
  static WTK_Popup_Main& Main() { return *IPopupContainer::Service().GetPopup<WTK_Popup_Main>(); }

  // A run that the main popup has opened before, so that nothing comes up by itself.
  static Json Saved(int level, const SavedRun& run) {
    WTKData data;
    data.isActive = run.active;
    // True stands for an end the player has yet to confirm; Continue on the end popup turns it
    // false.
    data.isNConfirmedCompleted = true;
    data.endDate = kWindowEnd;
    data.score = run.score;
    data.levelPass = run.levelPass;
    data.mlsId = run.mlsId;
    data.claimedRewardLevel = run.claimed;
    data.isTutorial = false;
    data.isWorked = true;
    // The run is stored as JSON text inside the save's own JSON, which is why Record has to parse
    // the preference.
    return Json::Object({{"level", level},
                         {"WinStreak", ToJson(data).Dump()},
                         {"WinStreak_ScorePopupCache", run.popupCache}});
  }
  Json Record() { return Json::Parse(Pref("WinStreak")); }

  // The condition does the work here: each time it is checked it taps the first screw that is
  // tappable and not blocked, then asks whether the level has counted a move. A tap that did not
  // register is thus repeated at the next check.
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
  // Stops at the home button, because what follows depends on the level: without a move the menu
  // comes, after a move the warnings do, and the test has to answer them.
  void QuitTheLevel() {
    Tap("btnPause");
    Tap("btnHome", "PopupPause");
  }
  void Collect() {
    WaitForPopup(kClaim);
    Wait(1);
    Tap("btnCollect", kClaim);
    WaitUntil("the claim", [this] { return !HasPopup(kClaim); });
  }
  void Away(int seconds) {
    Do("away", Json::Object({{"seconds", seconds}}));
    Wait(1.1);
  }
  void WaitUntilNoPopup() {
    WaitUntil("the popups to close", [this] { return Look()["popups"].Items().empty(); });
  }
};

TEST_F(WinStreakTest, BelowTheUnlockLevelAWindowDayShowsAGreyTeaserThatOnlyToasts) {
  const struct {
    int level;
    DateTime day;
    bool shown;
  } cases[] = {{18, kFriday, true}, {15, kFriday, false}, {18, kFriday.AddDays(-1), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The game is stopped before its save is erased, so that each case boots without anything from
    // the one before.
    Stop();
    EraseSave();
    now = c.day;
    Boot(Json::Object({{"level", c.level}}));
    Wait(1);
    EXPECT_EQ(HasButton("btnWinStreak"), c.shown);
    if (!c.shown) continue;
    EXPECT_TRUE(HasText("Level 21"));
    EXPECT_FALSE(Button()._ProgressBar->IsActiveSelf()) << "a bar with no rung to show";
    Tap("btnWinStreak");
    WaitForText("Unlock at level 21");
    EXPECT_TRUE(Look()["popups"].Items().empty());
  }
}

TEST_F(WinStreakTest, ANewRunOpensItsStartThenTheLadderFromTheTopThenHowToPlay) {
  Boot(Json::Object({{"level", 21}}));
  WaitForPopup(kStart);
  EXPECT_EQ(Record()["endDate"], kWindowEnd);
  // 62 hours are 2 days and 14 hours, but a little time has passed since the boot, so 13 whole
  // hours are left.
  EXPECT_TRUE(HasText("2d 13h"));
  Tap("btnClose", kStart);
  WaitForPopup(kMain);
  // Kept short so that the check falls while the opening has barely begun; the same text is
  // expected once the opening is over.
  Wait(0.3);
  // The opening starts at rung 10, which is above the view.
  EXPECT_FALSE(HasText("20"));
  WaitForPopup(kInfo);
  EXPECT_TRUE(HasText("20"));
  EXPECT_FALSE(Record()["isStartEvent"].AsBool());
  EXPECT_FALSE(Record()["isTutorial"].AsBool());
  // Three popups have opened by now, yet the event counts as seen once.
  const auto opened = std::ranges::count_if(Events("live_ops"), [](const Json& event) {
    return event["action_name"] == "_impression" && event["event_name"] == "wins_streak";
  });
  EXPECT_EQ(opened, 1);
}

TEST_F(WinStreakTest, AWinJumpsIntoTheButtonAndTheLadderPaysTheRungItReached) {
  Boot(Saved(21, {}));
  // Going from level 21 to 22 counts as one win, without a level being played.
  ILevelPersistentDataService::Service().SetLevel(22);
  Wait(0.1);
  EXPECT_EQ(Service().Score(), 1);
  EXPECT_EQ(Service().ScoreButtonCache(), 1);

  Boot();
  WaitUntil("the button's animation", [] { return Service().ScoreButtonCache() == 0; });
  Wait(3);
  EXPECT_EQ(Button()._IWTStreakVal->Text(), "1");
  // Rung 1 needs 1 win and rung 2 needs 2: the bar starts the stretch between them.
  EXPECT_EQ(Button()._TxtProgress->GetText(), "0/1");
  EXPECT_TRUE(Button()._IWTNoti->GetNode().IsActiveInHierarchy());

  Tap("btnWinStreak");
  WaitForPopup(kMain);
  WaitUntil("the climb", [this] { return HasButton("_BtnClaim", kMain); });
  EXPECT_EQ(Service().ScorePopupCache(), 0);
  // The rung above still needs its streak; the one reached offers its claim in that place.
  EXPECT_FALSE(Main()._MlsItems[0]->_OBAhead->IsActiveSelf());
  // Items count from 0 and rungs from 1, so item 1 is rung 2, which asks for 2 wins.
  EXPECT_TRUE(Main()._MlsItems[1]->_OBAhead->IsActiveSelf());
  EXPECT_EQ(Main()._MlsItems[1]->_TxtAhead->GetText(), "2 wins");
  const int coins = Coins();
  Tap("_BtnClaim", kMain);
  // The rung is marked as claimed at the tap, while the coins arrive later and have to be waited
  // for.
  EXPECT_TRUE(Service().IsClaimed(1));
  WaitUntil("the coins", [&] { return Coins() == coins + 20; });
  EXPECT_FALSE(Button()._IWTNoti->GetNode().IsActiveInHierarchy());
}

TEST_F(WinStreakTest, QuittingAfterAMoveCostsTheStreakAndTheLadderShowsTheFall) {
  Boot(Saved(21, {.score = 5, .levelPass = 4, .claimed = {1}}));
  Tap("btnPlay");
  WaitForPlay();
  QuitTheLevel();
  WaitForMenu();
  // No move was made, so leaving costs nothing.
  EXPECT_EQ(Service().Score(), 5);

  Tap("btnPlay");
  WaitForPlay();
  MakeAMove();
  QuitTheLevel();
  Tap("btnQuit", "PopupWarningLose_Live");
  WaitForPopup("PopupWarningLose_LiveOps");
  EXPECT_TRUE(HasText("-5"));
  Tap("btnQuit", "PopupWarningLose_LiveOps");
  WaitForMenu();
  WaitForPopup(kMain);
  EXPECT_EQ(Service().Score(), 0);
  WaitUntil("the landing",
            [] { return Main()._Character->_SkeCharacter->CurrentClip() == "Idle_02"; });
  EXPECT_EQ(Service().ScorePopupCache(), 0);
  EXPECT_EQ(Main()._ProgressMLS->Height(), 0);
  // The fall takes the score but not the rungs reached: of the 4 passed, 2 to 4 are unclaimed and
  // can still be paid.
  EXPECT_TRUE(HasButton("_BtnClaim", kMain));
}

TEST_F(WinStreakTest, TheMondayAfterTheEndPaysWhatWasLeftInOneClaimAndNoButtonComes) {
  now = DateTime{2025, 6, 9, 10, 0, 0, DateTimeKind::Utc};
  // Of the 8 rungs reached, 4 and 8 are unclaimed; together they pay the 150 expected below.
  Boot(Saved(25, {.score = 12, .levelPass = 8, .claimed = {1, 2, 3, 5, 6, 7}}));
  WaitForPopup(kEnd);
  Wait(1);
  EXPECT_TRUE(HasText("150"));
  const int coins = Coins();
  Tap("_BtnContinue", kEnd);
  WaitForText("Lindle Up Rewards!");
  // Read before the collect: both claims are already saved, appended behind the earlier ones,
  // while the popup still waits for its tap.
  const Json record = Record();
  EXPECT_FALSE(record["isNConfirmedCompleted"].AsBool());
  EXPECT_EQ(record["claimedRewardLevel"], Json::Parse("[1, 2, 3, 5, 6, 7, 4, 8]"));
  EXPECT_TRUE(IPopupContainer::Service().IsBusy());
  Collect();
  EXPECT_EQ(Coins(), coins + 150);
  WaitUntil("the queue", [] { return !IPopupContainer::Service().IsBusy(); });
  EXPECT_FALSE(HasPopup(kStart));
  EXPECT_FALSE(HasButton("btnWinStreak"));

  Stop();
  // Friday 2025-06-13 lies in the next window, and the run that starts there takes the hard set.
  now = now.AddDays(4);
  Boot();
  WaitForPopup(kStart);
  EXPECT_EQ(Record()["mlsId"], kHardSet);
}

TEST_F(WinStreakTest, AnEndInsideAWindowStartsTheNextRunWithAnEmptyButton) {
  // A week on, the old run is past its end and a new window is open. All 4 rungs it reached are
  // claimed, so the end popup leads to the start popup with no claim between them.
  now = kFriday.AddDays(7);
  Boot(Saved(25, {.active = false, .score = 5, .levelPass = 4, .claimed = {1, 2, 3, 4}}));
  WaitForPopup(kEnd);
  EXPECT_FALSE(HasText("Lindle Up Rewards!"));
  Tap("_BtnContinue", kEnd);
  WaitForPopup(kStart);
  EXPECT_FALSE(HasPopup(kClaim));
  EXPECT_TRUE(Service().IsActive());
  EXPECT_TRUE(Button().GetNode().IsActiveInHierarchy());
  EXPECT_EQ(Button()._IWTStreakVal->Text(), "0");
  EXPECT_EQ(Button()._ProgressFill->FillAmount(), 0);
  EXPECT_TRUE(Button()._ProgressBar->IsActiveSelf());
  EXPECT_FALSE(Button()._IWTNoti->GetNode().IsActiveInHierarchy());
}

// With nothing left to claim, the end says that every reward was taken only to a run that reached
// some.
TEST_F(WinStreakTest, AnEndWithNothingToClaimPraisesOnlyARunThatReachedARung) {
  constexpr const char* kAllClaimed = "You claimed every reward. Well played!";
  now = DateTime{2025, 6, 9, 10, 0, 0, DateTimeKind::Utc};
  // One win reaches the first rung of the easy set, while the hard set's first takes 2, so a score
  // of 1 there has reached nothing.
  const struct {
    const char* name;
    SavedRun run;
    bool praised;
  } cases[] = {
      {"none reached", {.active = false, .score = 0, .levelPass = 0}, false},
      {"one win short of the hard set's first",
       {.active = false, .score = 1, .mlsId = kHardSet},
       false},
      {"all claimed", {.active = false, .score = 2, .levelPass = 2, .claimed = {1, 2}}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    EraseSave();
    Boot(Saved(25, c.run));
    WaitForPopup(kEnd);
    Wait(1);
    EXPECT_TRUE(HasText("The win streak has ended."));
    EXPECT_EQ(HasText(kAllClaimed), c.praised);
    EXPECT_FALSE(HasText("Here is what you reached:"));
  }
}

TEST_F(WinStreakTest, TheLadderBindsOnlyTheRungsOfTheRunItShowsEvenWhenKept) {
  Boot(Saved(25, {.score = 12, .levelPass = 8}));
  // Kept after closing, as a recycled popup would be, across the end of the run and the next.
  Popups::Add<WTK_Popup_Main>([](WTK_Popup_Main& popup) {
    // The usual build comes first and the flag after it, so the popup differs from the real one
    // just in being kept.
    WTK_Popup_Main::Build(popup);
    popup.recyclePopup = true;
  });
  Tap("btnWinStreak");
  WaitForPopup(kMain);
  WTK_Popup_Main& easy = Main();
  // There are 11 items but 10 rungs in the easy set: items 0 to 9 are bound, and the one left over
  // stays hidden.
  ASSERT_EQ(easy.NumItems(), 11);
  EXPECT_TRUE(easy._MlsItems[9]->IsBound());
  EXPECT_FALSE(easy._MlsItems[10]->IsBound());
  EXPECT_FALSE(easy._MlsItems[10]->GetNode().IsActiveSelf());

  // Held to show later that the very same popup comes back, as a new one would pass the checks on
  // its items without proving anything.
  const Ref<WTK_Popup_Main> kept = easy;
  Tap("btnClose", kMain);
  WaitUntilNoPopup();
  for (int level = 1; level <= 8; ++level) Service().OnClaimReward(level);
  // Friday 10:00 plus 3 days is Monday 10:00, ten hours past the end. The 4 days further on reach
  // the next Friday and its window.
  Away(3 * 86400);
  ASSERT_FALSE(Service().IsActive());
  Service().ClaimAllRw();
  Away(4 * 86400);
  ILevelPersistentDataService::Service().SetLevel(26);
  ASSERT_TRUE(Service().IsActive());
  ASSERT_EQ(Service().LevelMax(), 11);
  Service().OnPassStartEvent();

  Tap("btnWinStreak");
  WaitForPopup(kMain);
  ASSERT_EQ(&Main(), kept.Get());
  // The item hidden in the first run now has to carry rung 11, so opening a kept popup must bind
  // its items anew.
  EXPECT_TRUE(kept->_MlsItems[10]->IsBound());
  EXPECT_EQ(kept->_MlsItems[10]->Level(), 11);
  EXPECT_EQ(kept->_MlsItems[10]->_MLSNPass->Text(), "30");
}

TEST_F(WinStreakTest, ALadderClosedDuringItsReplayGivesTouchBack) {
  Boot(Saved(25, {.score = 6, .levelPass = 5, .popupCache = 5}));
  Wait(2);
  Tap("btnWinStreak");
  WaitForPopup(kMain);
  Wait(1);
  // Makes sure the close falls in the middle of the replay, which keeps touch switched off. For
  // the same reason the popup is closed by a call and not by a tap.
  ASSERT_FALSE(EventSystem::IsEnabled());
  Main().Close();
  WaitUntilNoPopup();
  EXPECT_TRUE(EventSystem::IsEnabled());
}

// Climbs from the node through its parents to the root. A node counts as within itself.
bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// The right edge of a node on the screen. Both corners are mapped and the larger x is taken, so a
// node flipped by a negative scale works too; one turned at an angle would need all four corners.
float RightOf(Node& node) {
  const Mat4 toScreen = ToScreen(node);
  const Rect local = node.UiRect().LocalRect();
  return std::max((toScreen * Vec4(local.min, 0, 1)).x, (toScreen * Vec4(local.max, 0, 1)).x);
}

TEST_F(WinStreakTest, EveryRungsLockAndCountStandInsideItsPanelAtBothHeights) {
  // The panel's outline, and a little room inside it.
  constexpr float kMargin = 16;
  for (const int height : {2340, 1920}) {
    SCOPED_TRACE(height);
    Stop();
    EraseSave();
    options.size = glm::ivec2(1080, height);
    Boot(Saved(21, {}));
    Tap("btnWinStreak");
    WaitForPopup(kMain);
    Wait(2);
    // The top of the ladder, where the counts have two digits.
    Main().GetNode().GetInChildren<ScrollView>()->SetNormalizedPosition(kAxisY, 1);
    Wait(0.5);
    // Taken once the scrolling is done, since the rectangles describe the screen at this moment.
    const std::vector<VisibleGraphic> graphics = VisibleGraphics();
    int twoDigits = 0;
    for (const auto& item : Main()._MlsItems) {
      // Items without a rung, and rungs that show no lock, have no count to measure.
      if (!item->IsBound() || !item->_OBAhead->IsActiveInHierarchy()) continue;
      const auto drawn = std::ranges::find_if(graphics, [&](const VisibleGraphic& visible) {
        return visible.graphic == item->_TxtAhead.Get() && visible.IsDrawn();
      });
      // A rung scrolled out of view draws no count and is passed over.
      if (drawn == graphics.end()) continue;
      // The rung's first child is its panel.
      const float panelRight = RightOf(*item->GetNode().Children().front());
      const std::string count = item->_TxtAhead->GetText();
      SCOPED_TRACE(fmt::format("{} ends at {}, the panel at {}", count, drawn->screenRect.max.x,
                               panelRight));
      // A count with one digit has the 6 characters of "9 wins"; "10 wins" has 7.
      if (count.size() > std::string("9 wins").size()) ++twoDigits;
      // With a panel that ends at 900, the count may reach 884 at most.
      EXPECT_LE(drawn->screenRect.max.x, panelRight - kMargin);
      // Nor does the lock reach back over the info button.
      const auto lock = std::ranges::find_if(graphics, [&](const VisibleGraphic& visible) {
        return IsWithin(visible.graphic->GetNode(), *item->_OBAhead) && visible.IsDrawn();
      });
      ASSERT_NE(lock, graphics.end());
      EXPECT_LT(RightOf(item->_BtnInfo->GetNode()), lock->screenRect.min.x)
          << "over the info button";
    }
    // Without this the test would pass even if the loop had skipped every rung that matters.
    EXPECT_GT(twoDigits, 0) << "no two-digit count in view";
  }
}

}  // namespace
}  // namespace boltara
