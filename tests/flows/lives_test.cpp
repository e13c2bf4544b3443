/*
 * Plays through losing, regaining, buying and bypassing lives, mostly through the real popups and
 * buttons. A test boots with a chosen stock of lives and coins, acts, and then compares the live
 * services, the saved preferences and the texts on screen. Time is part of the input: some tests
 * move the clock while the game runs, others between a stop and a new boot. The last tests repeat
 * this across changes of the local clock.
 */
#include "contracts/lives.h"

#include <climits>
#include <cstdio>
#include <utility>

#include "contracts/ads.h"
#include "contracts/event_warnings.h"
#include "contracts/game_controller.h"
#include "contracts/lose_flow.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

constexpr const char* kOffer = "LiveSystem_PopupRefillLiveOffer";
constexpr const char* kLivesWarning = "PopupWarningLose_Live";

class LivesTest : public GameTest {
 protected:
  // Level 10 starts at once while there is a life, and otherwise on the home screen.
  void BootWith(int lives, int coins = 100) {
    // The last refill is set to the present, so no life is owed at boot. Its time is saved as JSON
    // text, quotes included.
    Boot(Json::Object(
        {{"level", "10"},
         {"coin", coins},
         {"live_system_left", lives},
         {"live_system_last_auto_refill_time", Json(now.ToLocalTime().ToIso()).Dump()}}));
  }
  void MakeAMove() {
    // One free screw is tapped per attempt, and the board is read anew each time, so a tap that
    // did not count is followed by another.
    WaitUntil("a move", [this] {
      const Json look = Look();
      for (const Json& screw : look["board"]["screws"].Items()) {
        if (!screw["tappable"].AsBool() || screw["blocked"].AsBool()) continue;
        Do("tap", Json::Object({{"x", screw["x"]}, {"y", screw["y"]}}));
        break;
      }
      return IGameController::Service().IsFirstMove();
    });
  }
  void PauseAndTap(const char* button) {
    Tap("btnPause");
    Tap(button, "PopupPause");
  }
  void WaitUntilClosed(const std::string& popup) {
    WaitUntil("the end of " + popup, [&] { return !HasPopup(popup); });
  }
  static int Lives() { return ILivePersistentData::Service().LiveLeft(); }
  static double SecondsToNextLife() {
    return ILiveService::Service().AutoRefillTimeLeft().TotalSeconds();
  }
  // The seconds that the lives bar counts down, or -1 while it shows no minutes and seconds.
  int CountdownSeconds() {
    for (const Json& text : Look()["texts"].Items()) {
      const std::string& words = text["text"].AsString();
      int minutes = 0, seconds = 0;
      // The length check keeps out longer texts that merely begin like a time. "19:50" gives 19 *
      // 60 + 50 = 1190.
      if (words.size() == 5 && std::sscanf(words.c_str(), "%2d:%2d", &minutes, &seconds) == 2) {
        return minutes * 60 + seconds;
      }
    }
    return -1;
  }
};

TEST_F(LivesTest, QuittingWarnsAndCostsALifeThatComesBackWhileTheGameIsClosed) {
  BootWith(5);
  MakeAMove();
  PauseAndTap("btnHome");
  // Closing the warning resumes the level and costs nothing; only the second visit quits.
  Tap("btnClose", kLivesWarning);
  WaitUntilClosed(kLivesWarning);
  EXPECT_EQ(Look()["state"], "Playing");
  EXPECT_EQ(Lives(), 5);

  PauseAndTap("btnHome");
  WaitForText("You will lose a life if you quit!");
  EXPECT_FALSE(HasButton("btnReplay"));
  Tap("btnQuit", kLivesWarning);
  WaitForMenu();
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(Pref("final_game_state"), "false");
  // A life takes 1200 seconds, so this is the countdown ten seconds in.
  WaitForText("19:50");

  Stop();
  // 1170 seconds fall short of the interval: the life is still missing at boot and arrives soon
  // after, in the running game.
  now = now.AddSeconds(1170);
  Boot();
  EXPECT_EQ(Lives(), 4);
  WaitUntil("the life", [] { return Lives() == 5; });
}

TEST_F(LivesTest, RetryingOnTheLastLifeOffersARefillAndElseGoesHome) {
  for (const bool buys : {true, false}) {
    BootWith(1, 250);
    MakeAMove();
    PauseAndTap("btnRetry");
    Tap("btnReplay", kLivesWarning);
    Tap(buys ? "btnCoin" : "btnClose", kOffer);
    WaitUntilClosed(kOffer);
    Wait(0.5);
    buys ? WaitForPlay() : WaitForMenu();
    EXPECT_EQ(Lives(), buys ? 5 : 0);
    // The refill costs 200 of the 250 coins. The saved text is compared, and it reads "50.0" after
    // a purchase but stays "250" when nothing was spent.
    EXPECT_EQ(Pref("coin"), buys ? "50.0" : "250");
  }
}

TEST_F(LivesTest, WithoutLivesPlayOffersTheShopOrAnAdvertisement) {
  BootWith(0);
  Tap("btnPlay");
  WaitForText("+5");
  // 100 coins do not cover the price, so the shop opens instead of a refill.
  Tap("btnCoin", kOffer);
  Tap("btnClose", "PopupShop");
  EXPECT_EQ(Lives(), 0);

  WaitUntil("an advertisement", [] { return IAdsService::Service().IsRewardedReady(); });
  Tap("btnAds", kOffer);
  WatchAdvertisement();
  WaitForPlay();
  // The advertisement gives one life, and starting the level does not use it up.
  EXPECT_EQ(Lives(), 1);
  EXPECT_EQ(Pref("coin"), "100");
}

TEST_F(LivesTest, FullLivesAreNotSold) {
  for (const int lives : {5, 7}) {
    BootWith(lives, 500);
    // Called directly because Play starts the level while there is a life.
    ILiveService::Service().ShowPopupOfferRefill({}, {});
    WaitForText("Your lives are full!");
    Tap("btnCoin", kOffer);
    WaitUntilClosed(kOffer);
    EXPECT_EQ(Pref("coin"), "500");
    EXPECT_EQ(Lives(), lives);
  }
}

TEST_F(LivesTest, RegenerationCatchesUpAndKeepsTheRestOfAnInterval) {
  BootWith(5);
  const DateTime start = DateTime::LocalNow();
  // 3700 seconds hold three intervals of 1200 and 100 more: 1 + 3 = 4 lives, with 1100 seconds
  // left. A refill time an hour ahead adds nothing and leaves 3600 + 1200 = 4800. An unset time
  // fills up to five, and a negative stock counts as none.
  const struct {
    int stored;
    DateTime lastRefill;
    int lives;
    double secondsLeft;
  } cases[] = {{1, start.AddSeconds(-3700), 4, 1100},
               {2, start.AddHours(1), 2, 4800},
               {0, DateTime(), 5, 1200},
               {INT_MIN, start, 0, 1200}};
  for (const auto& c : cases) {
    ILivePersistentData::Service().SetLive(c.stored);
    ILivePersistentData::Service().SetTimeAutoRefillLive(c.lastRefill);
    Wait(1.1);
    EXPECT_EQ(Lives(), c.lives);
    EXPECT_NEAR(ILiveService::Service().AutoRefillTimeLeft().TotalSeconds(), c.secondsLeft, 5);
  }

  ILivePersistentData::Service().SetLive(7);
  // The surplus goes with the first loss: 7 drops to 4, not to 6.
  ILiveService::Service().DecreaseLive();
  EXPECT_EQ(Lives(), 4);
}

TEST_F(LivesTest, WithUnlimitedLivesOnlyTheEventsWarnAndLose) {
  // A race that always asks for a warning and counts how often it is lost.
  struct Race : Object, IDuckRaceGameBridge {
    bool CanWarning() const override { return true; }
    void Lost() override { ++losses; }
    int losses = 0;
  } race;
  BootWith(3);
  Services::Set<IDuckRaceGameBridge>(race);
  ILivePersistentData::Service().IncreaseInfinityLive(3600);

  ILoseFlow::Service().StartLoseFlow(ELosePopupType::Quit, {});
  // The warning is the events' own, not the one about lives, and the three lives stay untouched.
  Tap("btnQuit", "PopupWarningLose_LiveOps");
  WaitForMenu();
  EXPECT_EQ(race.losses, 1);
  EXPECT_EQ(Lives(), 3);
  WaitForText("59:50");
}

TEST_F(LivesTest, TheAdBreakCoverLeavesByItselfOrWhenAskedEvenWhileItEnters) {
  BootWith(5);
  IPopupAdsBreakService& cover = IPopupAdsBreakService::Service();
  cover.ShowPopup();
  Wait(1.5);
  // The cover must still stand 1.5 seconds after this second call and be gone a second later.
  cover.ShowPopup();
  Wait(1.5);
  EXPECT_TRUE(HasText("Ad Break"));
  Wait(1);
  EXPECT_FALSE(HasText("Ad Break"));

  cover.ShowPopup();
  // No wait in between, so the cover is told to leave before it has fully entered.
  cover.HidePopup();
  Wait(1);
  EXPECT_FALSE(HasText("Ad Break"));
}

// Clocks going back and forward, in a zone east of UTC and one west of it.
const std::pair<const char*, DateTime> kClockChanges[] = {
    {"Pacific/Auckland", {2027, 4, 3, 14, 0, 0, DateTimeKind::Utc}},
    {"America/Los_Angeles", {2027, 11, 7, 9, 0, 0, DateTimeKind::Utc}},
    {"Pacific/Auckland", {2027, 9, 25, 14, 0, 0, DateTimeKind::Utc}},
    {"America/Los_Angeles", {2027, 3, 14, 10, 0, 0, DateTimeKind::Utc}}};

// A life lost ten minutes before the change comes back twenty minutes after its loss, while
// playing and after a restart.
TEST_F(LivesTest, ALifeTakesItsIntervalAcrossAClockChange) {
  for (const auto& [zone, change] : kClockChanges) {
    SCOPED_TRACE(std::string(zone) + " " + change.ToIso());
    EraseSave();
    LiveIn(zone);
    now = change.AddMinutes(-10);
    BootWith(5);
    MakeAMove();
    PauseAndTap("btnHome");
    Tap("btnQuit", kLivesWarning);
    WaitForMenu();
    ASSERT_EQ(Lives(), 4);
    // Kept in UTC, which no clock change moves. In Auckland in April the local clock reads 02:50
    // at the loss and 02:05 fifteen minutes later, so local readings would put the loss in the
    // future.
    const DateTime due = DateTime::UtcNow().AddMinutes(20);

    // Steps over the change with the game running, which leaves about five minutes.
    Do("clock", Json::Object({{"seconds", 900}}));
    Wait(1.1);
    EXPECT_EQ(Lives(), 4);
    EXPECT_NEAR(SecondsToNextLife(), (due - DateTime::UtcNow()).TotalSeconds(), 5);
    EXPECT_NEAR(CountdownSeconds(), (due - DateTime::UtcNow()).TotalSeconds(), 6);

    Stop();
    // Two more minutes pass while the game is closed; the life is still about three minutes away.
    now = now.AddMinutes(2);
    Boot();
    EXPECT_EQ(Lives(), 4);
    EXPECT_NEAR(SecondsToNextLife(), (due - DateTime::UtcNow()).TotalSeconds(), 5);
    // One second past the due time is enough for the life to be back.
    Do("clock", Json::Object({{"seconds", (due - DateTime::UtcNow()).TotalSeconds() + 1}}));
    Wait(1.1);
    EXPECT_EQ(Lives(), 5);
  }
}

TEST_F(LivesTest, UnlimitedLivesLastTheirTimeAcrossAClockChange) {
  for (const auto& [zone, change] : kClockChanges) {
    SCOPED_TRACE(std::string(zone) + " " + change.ToIso());
    EraseSave();
    LiveIn(zone);
    now = change.AddMinutes(-10);
    BootWith(5);
    ILivePersistentData::Service().IncreaseInfinityLive(1800);
    const DateTime end = DateTime::UtcNow().AddMinutes(30);
    // In Los Angeles in March the local clock jumps from 01:50 to 03:05 here. By its readings 75
    // minutes have passed and the half hour would be over, though 15 minutes remain.
    Do("clock", Json::Object({{"seconds", 900}}));
    Wait(1.1);
    EXPECT_NEAR(ILivePersistentData::Service().InfinityLiveTimeLeft().TotalSeconds(),
                (end - DateTime::UtcNow()).TotalSeconds(), 1);
  }
}

}  // namespace
}  // namespace boltara
