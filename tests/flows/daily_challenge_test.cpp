/*
 * Plays the daily challenge through the menu, the level and the popups, from a save seeded as JSON
 * and with the clock set by the test. Player and March build the save, Boot starts the game on it,
 * taps and waits drive the page, and the outcome is read back from the screen, the services and
 * the saved record. Clock, time zone and screen size are set before Boot. Tests that boot more
 * than once stop the game and erase the save in between, so that no run inherits the record of the
 * one before.
 */
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

#include <fmt/core.h>

#include "contracts/boosters.h"
#include "contracts/daily_challenge.h"
#include "contracts/game_controller.h"
#include "contracts/level_collection.h"
#include "contracts/level_data.h"
#include "contracts/level_progress.h"
#include "contracts/lives.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "features/daily_challenge/daily_level_provider.h"
#include "features/daily_challenge/ui/daily_tab.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "features/rewards/owed_rewards.h"
#include "flows/game_test.h"
#include "framework/config/configs.h"
#include "ui/app.h"
#include "ui/tooltips/tooltip_rewards_info.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara {
namespace {

using DailyChallenge::DailyChallengeChest;
using DailyChallenge::DailyChallengeDayElement;
using DailyChallenge::DailyChallengeTab;

constexpr const char* kLose = "PopupLoseDailyChallenge";
// Preference key of the month's record, kept as JSON text. The same key with "_ScoreCache"
// appended holds a separate count, which reads 0 once the page has taken it in.
constexpr const char* kRecord = "DailyChallengeData";

// Saturday 7 March 2026; the remote switch stays off, the developer's is on.
class DailyChallengeTest : public GameTest {
 protected:
  // At 10:00 there are 14 hours left to midnight, a figure the countdown checks below depend on.
  DailyChallengeTest() { now = {2026, 3, 7, 10, 0, 0, DateTimeKind::Utc}; }

  static IDailyChallengeService& Daily() { return IDailyChallengeService::Service(); }

  // Builds the preferences for a save. The record goes in as dumped text, because the preference
  // holds a string and not a nested object.
  static Json Player(int level, Json record = {}, int scoreCache = 0) {
    Json prefs = Json::Object({{"level", level}, {"DailyChallenge_Cheat", "true"}});
    // Without a record neither key is written, so scoreCache has an effect only together with a
    // record.
    if (!record.IsNull()) {
      prefs.Set(kRecord, record.Dump());
      prefs.Set(std::string(kRecord) + "_ScoreCache", scoreCache);
    }
    return prefs;
  }
  // A month under way, the daily page already seen.
  static Json March(std::vector<int> daysWin, int chestIndex = 0) {
    // Starting from an empty array keeps daysWin a list even when no day was won. The score
    // follows from the list: March({2, 5}) has a score of 2. Tests about another month overwrite
    // month and year afterwards.
    Json days = Json::Array();
    for (int day : daysWin) days.Push(day);
    return Json::Object({{"isActive", true},
                         {"isFirstPlayEvent", false},
                         {"score", static_cast<int>(daysWin.size())},
                         {"month", 3},
                         {"year", 2026},
                         {"chestIndex", chestIndex},
                         {"daysWin", days}});
  }
  // Stamps the last refill with the present moment, so that no waiting time has built up towards a
  // new life at boot. It reads the fixture's clock, so a test that changes the clock has to do so
  // first.
  Json WithoutLives(Json prefs) const {
    prefs.Set("live_system_left", 0);
    prefs.Set("live_system_last_auto_refill_time", Json(now.ToLocalTime().ToIso()).Dump());
    return prefs;
  }
  // Parsed anew from the preference at each call, so the checks see what was really saved and not
  // what the service holds in memory.
  Json Record() { return Json::Parse(Pref(kRecord)); }

  // With no page in the scene, at(0) throws instead of giving a reference to nothing.
  DailyChallengeTab& Tab() { return *Scenes::FindAll<DailyChallengeTab>().at(0); }
  // Counts the cells that are visible, not those that exist, so the result is the length of the
  // month on show.
  int ShownDays() {
    int shown = 0;
    for (const DailyChallengeDayElement* cell : Scenes::FindAll<DailyChallengeDayElement>()) {
      shown += cell->GetNode().IsActiveInHierarchy() ? 1 : 0;
    }
    return shown;
  }
  // Passes over hidden cells even if their number matches. A day without a visible cell throws,
  // and the message names the day.
  DailyChallengeDayElement& Cell(int day) {
    for (DailyChallengeDayElement* cell : Scenes::FindAll<DailyChallengeDayElement>()) {
      if (cell->Day() == day && cell->GetNode().IsActiveInHierarchy()) return *cell;
    }
    throw std::runtime_error(fmt::format("no cell for day {}", day));
  }
  bool PlayEnabled() { return Tab()._BtnPlay->IsEnable(); }
  // Node positions count y from the bottom and taps count it from the top, hence the subtraction:
  // a centre at y 500 on a screen 2340 high is tapped at 1840.
  void TapNode(const Node& node) {
    const Vec3 centre = node.Position();
    Do("tap", Json::Object({{"x", centre.x}, {"y", Screen::Size().y - centre.y}}));
  }

  void OpenPage() {
    WaitForMenu();
    Tap("btnDaily");
    Wait(1);
  }
  void PlayToday() {
    Tap("_BtnPlay");
    WaitForTheDailyLevel();
  }
  // From the daily page, the day's level won and the home screen back on the daily page.
  void WinToday() {
    PlayToday();
    PlayToWin();
    WaitForPopup("PopupWin");
    Wait(1);
    Tap("claimButton", "PopupWin");
    WaitForMenu();
    // Gives the page time to take in the win, so that callers can read the record, the score cache
    // and the coins straight away.
    Wait(4);
  }
  void GetStuck() {
    PlayUntilStuck();
    WaitForPopup("PopupOfferRevive");
  }
  // Counts the logged daily challenge events with this action. An empty milestone accepts any;
  // otherwise it is looked for inside the dumped value, which works for a number as well as for a
  // string.
  int LiveOps(const std::string& action, const std::string& milestone = {}) {
    return static_cast<int>(std::ranges::count_if(Events("live_ops"), [&](const Json& event) {
      return event["event_name"] == "daily_challenge" && event["action_name"] == action &&
             (milestone.empty() || event["milestone"].Dump().find(milestone) != std::string::npos);
    }));
  }
};

TEST_F(DailyChallengeTest, ItComesSoonThenUnlocksAtLevelFifteenAndGlidesToTheMonth) {
  // This save lacks the developer's switch, so the page announces the feature without naming a
  // level to reach.
  Boot(Json::Object({{"level", 14}}));
  OpenPage();
  EXPECT_TRUE(HasText("Coming Soon"));
  EXPECT_FALSE(HasText("Unlock at level 15"));

  Stop();
  EraseSave();
  // The switch is on now and the level is one short of 15, so the single win below is enough to
  // unlock the challenge.
  Boot(Player(14));
  OpenPage();
  EXPECT_TRUE(HasText("Unlock at level 15"));
  EXPECT_FALSE(Daily().IsActive());

  Tap("btnHome");
  Wait(1);
  Tap("btnPlay");
  WaitForPlay();
  PlayToWin();
  WaitForPopup("PopupWin");
  Wait(1);
  Tap("claimButton", "PopupWin");
  WaitForMenu();
  // The home screen glides to the new month by itself.
  WaitForText("March 2026");
  Wait(2);
  EXPECT_TRUE(Daily().IsActive());
  EXPECT_EQ(ShownDays(), 31);
  EXPECT_TRUE(HasText("Play March 7"));
  EXPECT_TRUE(PlayEnabled());
  // The visit itself clears both flags, and they must be cleared in the save too, or the next
  // start would treat the month as new again.
  EXPECT_FALSE(Record()["isFirstPlayEvent"].AsBool());
  EXPECT_FALSE(Record()["isNewEvent"].AsBool());
  // Joining is reported once per month, while the page may be shown, and so reported, more than
  // once.
  EXPECT_EQ(LiveOps("_qualified_join"), 1);
  EXPECT_GE(LiveOps("_impression"), 1);
}

TEST_F(DailyChallengeTest, AWinWithoutLivesPaysTenCoinsAndTheDayWaitsForMidnight) {
  Json prefs = WithoutLives(Player(20));
  // With the level reached and no record, the month starts by itself and the home screen moves to
  // the page, so the test waits for the text and does not tap the tab.
  Boot(prefs);
  WaitForText("Play March 7");
  const int coins = Coins();
  WinToday();
  EXPECT_EQ(Coins(), coins + 10);
  // A daily win must leave the campaign where it was, and a player with no lives can play it
  // without one being taken or given.
  EXPECT_EQ(ILevelPersistentDataService::Service().GetCurrentLevel(), 20);
  EXPECT_EQ(ILiveService::Service().LiveLeft(), 0);
  EXPECT_EQ(Record()["daysWin"], Json::Parse("[7]"));
  EXPECT_EQ(Pref("DailyChallengeData_ScoreCache"), "0");

  EXPECT_TRUE(HasText("March 2026")) << "back on the daily page";
  EXPECT_TRUE(Cell(7)._ObCompleted->IsActiveInHierarchy());
  EXPECT_FALSE(PlayEnabled());
  // Counted from 10:00 the rest of the day is 14 hours, less the minutes spent playing, so it
  // falls between 13 and 14.
  const int left = Daily().TimeRemain();
  EXPECT_GT(left, 13 * 3600);
  EXPECT_LT(left, 14 * 3600);
  // The remainder of the hour gives the minutes: 49500 seconds leave 2700 after 13 hours, which
  // reads "13h 45m".
  EXPECT_TRUE(HasText(fmt::format("13h {}m", left % 3600 / 60)));
  Tap("_BtnPlay");
  Wait(1);
  EXPECT_EQ(Look()["scene"], "Menu") << "Play is greyed";

  // Five seconds past midnight, so that the day has surely turned when the player returns.
  Do("away", Json::Object({{"seconds", left + 5}}));
  Wait(1.5);
  EXPECT_TRUE(PlayEnabled());
  EXPECT_TRUE(HasText("Play March 8"));
  PlayToday();
  EXPECT_EQ(Look()["scene"], "DailyChallenge");
}

TEST_F(DailyChallengeTest, TheThirdDayOpensTheFirstChestAndOnlyUnclaimedChestsTellTheirRewards) {
  // Two days are won already, so today's win brings the score to 3, the first chest's target.
  Boot(Player(20, March({2, 5})));
  OpenPage();
  // The first reward is taken to be the coins and the second the drills; the sums below use
  // rewards[0] for the coins.
  const std::vector<GameRewardData> rewards = Daily().MileStones().at(0).rewards;
  ASSERT_EQ(rewards.size(), 2u);
  const int coins = Coins();
  const int drills = IBoosterPersistentData::Service().GetBoosterAmount(eBoosterType::Drill);

  PlayToday();
  PlayToWin();
  WaitForPopup("PopupWin");
  Wait(1);
  Tap("claimButton", "PopupWin");
  WaitForMenu();
  // Each reward lands on its own, half a second after the one before.
  std::vector<double> landed;
  int seen = 0;
  WaitUntil("the chest's rewards", [&] {
    // The polling step is well under the tolerance of 0.15 seconds allowed below for the gap
    // between the two rewards.
    Wait(0.05);
    // A local count of the rewards that have arrived, which hides the fixture's clock of the same
    // name. The win itself pays 10 coins, so only a balance above that shows the chest's coins.
    const int now =
        (Coins() > coins + 10 ? 1 : 0) +
        (IBoosterPersistentData::Service().GetBoosterAmount(eBoosterType::Drill) > drills ? 1 : 0);
    // Two rewards landing within one poll would raise the count from 0 to 2 and add a single time,
    // and the size check below would then fail.
    if (now > seen) {
      seen = now;
      // Frames divided by 60 give seconds of game time, which do not depend on how fast the test
      // runs.
      landed.push_back(Look()["frame"].AsDouble() / 60);
    }
    return seen == 2;
  });
  ASSERT_EQ(landed.size(), 2u);
  EXPECT_NEAR(landed[1] - landed[0], 0.5, 0.15);
  // The index is the number of chests opened, and therefore also the position of the next one in
  // the list.
  EXPECT_EQ(Daily().ChestIndex(), 1);
  EXPECT_EQ(Coins(), coins + 10 + rewards[0].amount);
  EXPECT_EQ(Record()["chestIndex"], 1);
  EXPECT_EQ(LiveOps("_qualified_claim", "1"), 1);
  EXPECT_EQ(LiveOps("_claim_reward", "1"), 1);
  Wait(2);

  const auto chests = Scenes::FindAll<DailyChallengeChest>();
  ASSERT_EQ(chests.size(), 5u);
  // The page names the next chest's rewards too: the bubble is what a tap shows.
  const auto bubble = [] {
    const TooltipRewardsInfo* tip = Scenes::Find<TooltipRewardsInfo>();
    return tip && tip->IsShowing();
  };
  // The claimed chest has to be tapped first: a bubble already opened by the other chest would
  // spoil the check that none appears.
  TapNode(chests[0]->GetNode());
  Wait(0.5);
  EXPECT_FALSE(bubble()) << "a claimed chest tells nothing";
  TapNode(chests[1]->GetNode());
  WaitUntil("the chest's bubble", bubble);
}

TEST_F(DailyChallengeTest, AFinishedMonthOpensNoMoreChests) {
  Json record = March({1, 2, 3, 4, 5, 6});
  // The score is set apart from the six listed days, since the chests go by the score. With an
  // index of 5 the five chests are all open, and the cached 1 still gives the page something to
  // take in.
  record.Set("score", 25);
  record.Set("chestIndex", 5);
  Boot(Player(20, record, 1));
  const int coins = Coins();
  OpenPage();
  // Long enough for a chest to open and pay, if one were going to.
  Wait(4);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Daily().ChestIndex(), 5);
  EXPECT_EQ(Pref("DailyChallengeData_ScoreCache"), "0");
  EXPECT_FALSE(Tab()._DCProgress->_IWTScore->IsActiveInHierarchy());
}

TEST_F(DailyChallengeTest, StuckInTheDailyLevelItOffersTheBroomThenAFreeRetryOfTheSameLevel) {
  Json prefs = WithoutLives(Player(20, March({})));
  Boot(prefs);
  OpenPage();
  PlayToday();
  const std::string level = Look()["board"]["id"].AsString();
  // With no locked slot left, the absence of the box offer below would prove nothing.
  ASSERT_TRUE(HasText("Unlock")) << "some box slots are still locked";
  GetStuck();
  auto* offer = App::PopupContainer().GetPopup<PopupOfferRevive>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->groupVacuum->IsActiveInHierarchy());
  EXPECT_FALSE(offer->groupBox->IsActiveInHierarchy());

  Tap("btnX", "PopupOfferRevive");
  WaitForPopup(kLose);
  // The screws done, as the level's counter shows them.
  const auto& progress = Services::Get<ILevelProgress>();
  // CurrentDovez is what remains, so the counter shows the difference: with 45 left of 60 it reads
  // "15/60".
  const int total = progress.TotalDovezCount();
  EXPECT_TRUE(HasText(fmt::format("{}/{}", total - progress.CurrentDovez(), total)));
  Tap("btnRetry", kLose);
  // Both scene and state are checked, because the retry has to come back to the daily level and
  // not to a campaign one.
  WaitUntil("the same level again", [this] {
    const Json look = Look();
    return look["scene"] == "DailyChallenge" && look["state"] == "Playing";
  });
  EXPECT_EQ(Look()["board"]["id"], level);
  EXPECT_EQ(ILiveService::Service().LiveLeft(), 0);

  // Both ways out of the pause popup lose the day's attempt.
  for (const char* button : {"btnRetry", "btnHome"}) {
    SCOPED_TRACE(button);
    Wait(1.5);
    Tap("btnPause");
    Tap(button, "PopupPause");
    WaitForPopup(kLose);
    if (std::string(button) == "btnRetry") {
      Tap("btnRetry", kLose);
      WaitUntil("the level again", [this] { return Look()["state"] == "Playing"; });
    }
  }
  Tap("btnClose", kLose);
  WaitForMenu();
  EXPECT_EQ(ILevelPersistentDataService::Service().GetCurrentLevel(), 20);
  EXPECT_TRUE(Record()["daysWin"].Items().empty());
}

// A day's level that cannot be loaded gives way to the level lists' by the day of the year.
TEST_F(DailyChallengeTest, ADayLevelThatWillNotLoadGivesWayToTheLevelListsOne) {
  Boot(Player(20, March({})));
  using Provider = DailyChallenge::DailyChallengeLevelProvider;
  // A reference into the loaded configuration, so the change below reaches the provider. It has to
  // come after Boot and before the level is asked for.
  auto& provider = Configs::Get<Provider>(Provider::CONFIG_NAME);
  // Both lists count from zero: index 2 is March and index 6 the 7th.
  std::string& today = provider.yearlyLevels.at(2).levels.at(6);
  const std::string kept = today;
  today = "no_such_level";
  OpenPage();
  PlayToday();
  // For 7 March 2026 this is 31 + 28 + 7 = 66.
  const int dayOfYear = now.ToLocalTime().DayOfYear();
  EXPECT_EQ(Look()["board"]["id"],
            Services::Get<ILevelDatabase>().GetRandomLevel(dayOfYear).levelTemplate);
  // Puts the entry back, so that the made-up name does not stay in the shared configuration.
  today = kept;
  const std::vector<std::string> errors = TakeErrors();
  // Falling back must not hide the failure: an error has to name the level that did not load.
  EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
    return error.find("no_such_level") != std::string::npos;
  }));
}

// The sweep resumes the level it was bought for, and not one that has ended meanwhile.
TEST_F(DailyChallengeTest, AnAcceptedSweepResumesPlayOnlyIfTheLevelIsStillOn) {
  Json prefs = Player(20, March({}));
  // Enough to pay for both sweeps with coins.
  prefs.Set("coin", 5000);
  Boot(prefs);
  OpenPage();
  PlayToday();
  // Returns while the sweep is still running, so that the caller decides what happens to the level
  // before it ends.
  const auto sweep = [this] {
    GetStuck();
    Tap("btnCoin", "PopupOfferRevive");
    WaitUntil("the sweep", [] { return Services::Get<IBoosterService>().IsUsingBooster(); });
  };
  sweep();
  WaitUntil("play again", [this] { return Look()["state"] == "Playing"; });

  sweep();
  // Ends the level in the middle of the sweep, so the sweep finishes on a level that is already
  // lost.
  IGameController::Service().Die();
  WaitUntil("the sweep's end", [] { return !Services::Get<IBoosterService>().IsUsingBooster(); });
  // A mistaken return to play would come after the sweep's end, so the state is read a little
  // later.
  Wait(1);
  EXPECT_EQ(Look()["state"], "End");
  EXPECT_TRUE(HasPopup(kLose));
}

// Several days won away from the page, on its first visit of the month: both chests reached open
// in turn, each owed in the frame that records it, while touch is off.
TEST_F(DailyChallengeTest, ACashInAcrossTwoTargetsOpensBothChestsInTurnWithTouchOff) {
  Json record = March({1, 2, 3, 4, 5, 6, 7});
  record.Set("isNewEvent", true);
  // Of a score of 7, 5 are still cached, so the page counts from 2 to 7 and passes the targets 3
  // and 7 on the way.
  Boot(Player(20, record, 5));
  WaitForMenu();
  const std::vector<DailyChallengeMileStone> mileStones = Daily().MileStones();
  ASSERT_EQ(mileStones.at(0).score, 3);
  ASSERT_EQ(mileStones.at(1).score, 7);
  const auto chests = Scenes::FindAll<DailyChallengeChest>();
  ASSERT_EQ(chests.size(), 5u);
  const int coins = Coins();

  std::vector<int> opened;
  int appearances = 0;
  // Starts as true so that chests already at full size on the first frame are not counted as
  // having appeared.
  bool shown = true;
  // Each chest index reached, whether its rewards were then owed and touch was off.
  std::vector<std::tuple<int, bool, bool>> claims;
  // Looks once per frame, because the claim, the owed rewards and the touch lock must be seen
  // together in the frame that saves the new index. The counters live outside, so a second call
  // adds to the first.
  const auto watch = [&](double seconds) {
    for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
      Wait(1.0 / 60);
      const int index = Record()["chestIndex"].AsInt();
      // One entry is added per frame at most. If the index jumped from 0 to 2, the first entry
      // would carry 2 and the comparison below would fail.
      if (index > static_cast<int>(claims.size())) {
        const std::string text = Pref("owed_rewards");
        const auto owed = text.empty() ? std::vector<RewardBatch>{}
                                       : FromJsonText<std::vector<RewardBatch>>(text);
        const bool isOwed = std::ranges::any_of(owed, [&](const RewardBatch& batch) {
          return batch.rewards == mileStones.at(index - 1).rewards;
        });
        claims.emplace_back(index, isOwed, !EventSystem::IsEnabled());
      }
      for (int k = 0; k < 2; ++k) {
        if (chests[k]->_Finish->IsActiveSelf() && std::ranges::find(opened, k) == opened.end())
          opened.push_back(k);
      }
      // The first chest growing past half its size, after having been smaller, counts as one
      // appearance of the chests.
      const bool big = chests[0]->_Chest->LocalScale().x > 0.5f;
      if (big && !shown) ++appearances;
      shown = big;
    }
  };
  Tap("btnDaily");
  watch(10);
  EXPECT_EQ(claims, (std::vector<std::tuple<int, bool, bool>>{{1, true, true}, {2, true, true}}));
  EXPECT_EQ(opened, (std::vector<int>{0, 1}));
  EXPECT_EQ(Coins(), coins + mileStones[0].rewards[0].amount + mileStones[1].rewards[0].amount);
  // An empty list shows that both batches were paid out and are no longer owed, so a restart would
  // not pay them again.
  EXPECT_EQ(Pref("owed_rewards"), "[]");
  EXPECT_TRUE(EventSystem::IsEnabled());

  // A second arrival shows the chests as they are.
  Tap("btnHome");
  Wait(1);
  Tap("btnDaily");
  watch(3);
  // Still 1 after the second visit, since the count runs on from the first: the chests did not
  // grow in again.
  EXPECT_EQ(appearances, 1);
  EXPECT_FALSE(Record()["isNewEvent"].AsBool());
  EXPECT_EQ(Daily().ChestIndex(), 2);
}

// The calendar is the phone's: far ahead of UTC it is already the 8th, while the level is the
// UTC date's.
TEST_F(DailyChallengeTest, TheDayIsTheLocalOneAndTheLevelTheUtcOne) {
  // Kiritimati is 14 hours ahead of UTC, so 10:00 on the 7th is exactly midnight there, the first
  // moment of the 8th.
  LiveIn("Pacific/Kiritimati");
  Boot(Player(20, March({7})));
  OpenPage();
  EXPECT_TRUE(HasText("Play March 8"));
  EXPECT_TRUE(PlayEnabled()) << "the 7th won is yesterday there";
  // Asked with the UTC time, this gives the level of the 7th although the button names the 8th.
  const std::string level = IDailyChallengeLevelProvider::Service().GetLevelForDate(now);
  PlayToday();
  EXPECT_EQ(Look()["board"]["id"], level);
  PlayToWin();
  WaitForPopup("PopupWin");
  EXPECT_EQ(Record()["daysWin"], Json::Parse("[7, 8]"));
}

// A day before today's local date that was not won is marked missed, so it never reads as one to
// come; far east of UTC the 17th is already past. Every word of the page stays readable.
TEST_F(DailyChallengeTest, PastDaysNotWonAreMissedByTheLocalDate) {
  // In Auckland, 13 hours ahead in February, this is 01:00 on the 18th; in Los Angeles, 8 hours
  // behind, it is 04:00 on the 17th.
  now = {2027, 2, 17, 12, 0, 0, DateTimeKind::Utc};
  struct Case {
    const char* zone;
    int today;
    glm::ivec2 size;
    // Today won as well, so that the countdown shows and the card is at its tallest.
    bool wonToday;
  };
  for (const Case& it : {Case{"Pacific/Auckland", 18, {1080, 1920}, true},
                         Case{"America/Los_Angeles", 17, {1080, 2340}, false},
                         Case{"America/Los_Angeles", 17, {1080, 1920}, false}}) {
    std::vector<int> won{1, 2};
    if (it.wonToday) won.push_back(it.today);
    // With today won the score is 3, so the first chest must already be open; with two wins none
    // is.
    Json february = March(won, it.wonToday ? 1 : 0);
    february.Set("month", 2);
    february.Set("year", 2027);
    LiveIn(it.zone);
    options.size = it.size;
    Boot(Player(20, february));
    OpenPage();
    for (int day = 1; day <= 28; ++day) {
      // Days 1 and 2 were won, so the missed ones run from the 3rd to the day before today: up to
      // the 17th in Auckland, the 16th in Los Angeles.
      const bool missed = day > 2 && day < it.today;
      EXPECT_EQ(Cell(day)._ObMissed->IsActiveInHierarchy(), missed) << it.zone << " " << day;
      EXPECT_EQ(Cell(day)._ObMissedMark->IsActiveInHierarchy(), missed) << it.zone << " " << day;
    }
    EXPECT_TRUE(Cell(it.today)._ObToDay->IsActiveInHierarchy());
    // Three wins with the first chest open leave 7 - 3 = 4 to the second target; two wins leave 3
    // - 2 = 1 to the first.
    EXPECT_TRUE(HasText(it.wonToday ? "Win 4 more days to open the next chest:"
                                    : "Win 1 more day to open the next chest:"));
    const auto [least, words] = SmallestText(Tab().GetNode());
    EXPECT_GE(least, 32) << "\"" << words << "\" at " << it.size.y;
    Stop();
    EraseSave();
  }
}

// On the last evening of the month the next chest asks more wins than days are left: the card says
// so rather than promise it. Whatever the month's length, the chests stand apart and over the bar.
TEST_F(DailyChallengeTest, TheCardPromisesOnlyAChestThatTheDaysLeftCanReachAndTheChestsStandApart) {
  struct Case {
    DateTime now;
    int month, year;
    std::vector<int> won;
    const char* card;
  };
  // In Los Angeles this is 20:00 on 31 December, so the month on show is still December 2027, with
  // one day left.
  const DateTime lastEvening{2028, 1, 1, 4, 0, 0, DateTimeKind::Utc};
  // Noon on 29 December there: the 29th, 30th and 31st can still be won.
  const DateTime threeDaysLeft{2027, 12, 29, 20, 0, 0, DateTimeKind::Utc};
  // Noon on 26 February there, which also leaves three days in a month of 28.
  const DateTime february{2027, 2, 26, 20, 0, 0, DateTimeKind::Utc};
  // A named string, because the cases keep just a pointer to its characters and it has to outlive
  // them.
  const std::string outOfReach =
      "This month's chests are out of reach. A new calendar starts on the 1st!";
  // The first chest needs 3 wins. With the 30th and 31st won one is lacking, but today is used up,
  // so it is out of reach; with the 29th and 30th won today can still supply it. Three wins needed
  // with three days left is the limit that still counts as possible.
  for (const Case& it :
       {Case{lastEvening, 12, 2027, {}, outOfReach.c_str()},
        Case{lastEvening, 12, 2027, {30, 31}, outOfReach.c_str()},
        Case{lastEvening, 12, 2027, {29, 30}, "Win 1 more day to open the next chest:"},
        Case{threeDaysLeft, 12, 2027, {28}, "Win 2 more days to open the next chest:"},
        Case{threeDaysLeft, 12, 2027, {}, "Win 3 more days to open the next chest:"},
        Case{february, 2, 2027, {}, "Win 3 more days to open the next chest:"}}) {
    for (const int height : {2340, 1920}) {
      SCOPED_TRACE(fmt::format("{} {} won, at {}", it.now.ToIso(), it.won.size(), height));
      now = it.now;
      LiveIn("America/Los_Angeles");
      options.size = glm::ivec2(1080, height);
      Json record = March(it.won);
      record.Set("month", it.month);
      record.Set("year", it.year);
      Boot(Player(20, record));
      OpenPage();
      EXPECT_TRUE(HasText(it.card));
      EXPECT_EQ(Tab()._ObNextRewards->IsActiveInHierarchy(), it.card != outOfReach);

      const std::vector<VisibleGraphic> graphics = VisibleGraphics();
      // Gives the screen rectangle of a node's graphic, or nothing if it is not drawn. Nodes are
      // matched by address, since names may repeat.
      const auto drawn = [&](const Node& node) {
        const auto found = std::ranges::find_if(graphics, [&](const VisibleGraphic& visible) {
          return &visible.graphic->GetNode() == &node && visible.IsDrawn();
        });
        return found == graphics.end() ? std::optional<Rect>() : found->screenRect;
      };
      DailyChallenge::DailyChallengeProgress& progress = *Tab()._DCProgress;
      // The bar's ends are carried from its own space to the screen, so they can be compared with
      // the chests' rectangles at either screen height.
      const Mat4 toScreen = ToScreen(progress._SlicedFilled->GetNode());
      const Rect local = progress._SlicedFilled->GetNode().UiRect().LocalRect();
      const float barLeft = (toScreen * Vec4(local.min, 0, 1)).x;
      const float barRight = (toScreen * Vec4(local.max, 0, 1)).x;
      // A started bar shows lit beside its badge.
      if (!it.won.empty()) {
        // The lit end lies at the filled share of the bar: from 100 to 900 with a quarter filled
        // it is 300.
        const float lit =
            barLeft + (barRight - barLeft) * progress._SlicedFilled->fillImage->FillAmount();
        const Mat4 badge = ToScreen(*progress._IWTScore);
        const Rect badgeLocal = progress._IWTScore->UiRect().LocalRect();
        // The smaller of the two corners is the left edge even if a transform mirrors the badge.
        const float badgeLeft = std::min((badge * Vec4(badgeLocal.min, 0, 1)).x,
                                         (badge * Vec4(badgeLocal.max, 0, 1)).x);
        EXPECT_GT(badgeLeft - barLeft, 24) << "no fill shows before the badge";
        EXPECT_GT(lit, badgeLeft);
      }
      // Chests are compared in list order, left to right, each with the one before it; the first
      // has no neighbour to check.
      std::optional<Rect> previous;
      for (const auto& chest : progress._Chests) {
        const std::optional<Rect> box = drawn(chest->_Chest->GetInChildren<Image>()->GetNode());
        ASSERT_TRUE(box);
        EXPECT_GE(box->min.x, barLeft);
        EXPECT_LE(box->max.x, barRight) << "past the end of the bar";
        if (previous) EXPECT_LT(previous->max.x, box->min.x) << "touches its neighbour";
        previous = box;
      }
      Stop();
      EraseSave();
    }
  }
}

}  // namespace
}  // namespace boltara
