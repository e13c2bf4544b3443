#include "contracts/battle_pass.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include <fmt/core.h>

#include "contracts/game_controller.h"
#include "contracts/lives.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

// A day of June 2027 on which seasons start; level 20, the unlock level, is a hard one.
const DateTime kJune10{2027, 6, 10, 10, 0, 0, DateTimeKind::Utc};
// The 28th of June and of July, 23:59 UTC.
constexpr long kJuneEnd = 1814227140;
constexpr long kJulyEnd = 1816819140;

class BattlePassTest : public GameTest {
 protected:
  static constexpr int kBoxesAtMost = 4;

  BattlePassTest() {
    awake = {"scriptable_bp"};
    now = kJune10;
  }

  static IBattlePassService& Pass() { return IBattlePassService::Service(); }
  long EndDate() { return Json::Parse(Pref("BattlePass"))["endDate"].AsLong(); }

  // From the home screen or the level, to the screen after the win.
  void Win() {
    PlayFromMenu();
    PlayToWin();
    // The touches do not see every hard level through: a box more is bought when they get stuck.
    for (int box = 0; box < kBoxesAtMost && HasPopup("PopupOfferRevive"); ++box) {
      Tap("btnCoin", "PopupOfferRevive");
      WaitForPlay();
      PlayToWin();
    }
    Tap("claimButton", "PopupWin");
    WaitUntil("the next screen", [this] {
      const Json look = Look();
      return !look["loading"].AsBool() && (look["state"] == "Playing" || look["scene"] == "Menu");
    });
  }
  // The home screen introduces the season, which leads on to its track.
  void DismissPass() {
    for (const char* popup : {"BP_Popup_Start", "BP_Popup_Main", "BP_Popup_Info"}) {
      if (HasButton("btnClose", popup)) Tap("btnClose", popup);
    }
  }
  void PlayFromMenu() {
    if (Look()["state"] == "Playing") return;
    WaitUntil("the play button", [this] {
      if (HasButton("btnClose", "Advertisement")) Tap("btnClose", "Advertisement");
      DismissPass();
      return HasButton("btnPlay");
    });
    Tap("btnPlay");
    WaitForPlay();
  }
  // Gives the level up from the pause menu, after a move, so that it counts as lost.
  void Quit() {
    PlayFromMenu();
    WaitUntil("a move", [this] {
      for (const Json& screw : Look()["board"]["screws"].Items()) {
        if (!screw["tappable"].AsBool() || screw["blocked"].AsBool()) continue;
        Do("tap", Json::Object({{"x", screw["x"]}, {"y", screw["y"]}}));
        break;
      }
      return IGameController::Service().IsFirstMove();
    });
    Tap("btnPause");
    Tap("btnHome", "PopupPause");
    Tap("btnQuit", "PopupWarningLose_Live");
    WaitForMenu();
  }
};

TEST_F(BattlePassTest, TheWinThatReachesTheUnlockLevelStartsASeasonAndLaterWinsEarnKeys) {
  Boot(Json::Object({{"level", 19}, {"coin", 5000}, {"BattlePass", R"({"isTutorial": false})"}}));
  Wait(1);
  EXPECT_FALSE(Pass().IsActive());
  Win();
  ASSERT_TRUE(Pass().IsActive());
  EXPECT_EQ(EndDate(), kJuneEnd);
  EXPECT_EQ(Pass().GetScore(), 0) << "the win that started the season counted";
  EXPECT_TRUE(Pass().IsStartEvent());
  EXPECT_EQ(Pass().Type(), BattlePassType::Dovez);

  Win();
  EXPECT_EQ(Pass().GetScore(), 2) << "a hard level";
  Quit();
  EXPECT_EQ(Pass().GetScore(), 2) << "a level given up";
  Win();
  EXPECT_EQ(Pass().GetScore(), 3);
  WaitUntil("the keys to fly into the home button",
            [] { return Pass().GetScoreButtonCache() == 0; });
}

TEST_F(BattlePassTest, PremiumWithTheLivesBoostRaisesTheLivesToEight) {
  Boot(Json::Object({{"level", 25}}));
  Wait(1);
  ASSERT_TRUE(Pass().IsActive());
  EXPECT_EQ(Services::Get<IMaxLiveConfig>().GetMaxLive(), 5);
  EXPECT_TRUE(IBattlePassCanShowOffer::Service().CanShowOffer());
  Pass().ActivateBPTypeLives1();
  ILiveService::Service().RefillLive();
  EXPECT_EQ(Services::Get<IMaxLiveConfig>().GetMaxLive(), 8);
  EXPECT_EQ(ILiveService::Service().LiveLeft(), 8);
  EXPECT_FALSE(IBattlePassCanShowOffer::Service().CanShowOffer());
}

// The June season ends at the first look at the clock; the home screen closes it, and July's
// begins in the theme that remote configuration gives July.
TEST_F(BattlePassTest, AnEndedSeasonIsClosedOnTheHomeScreenAndTheNextMonthsBegins) {
  Boot(Json::Object({{"level", 25}}));
  Wait(1);
  ASSERT_TRUE(Pass().IsActive());
  Pass().AddScore(7);
  Stop();

  now = DateTime{2027, 7, 1, 10, 0, 0, DateTimeKind::Utc};
  Boot();
  WaitForPopup("BP_Popup_End");
  EXPECT_FALSE(Pass().IsActive());
  EXPECT_TRUE(Pass().IsNotConfirmedCompleted());
  Tap("_BtnContinue", "BP_Popup_End");
  WaitForText("Battle Pass Reward");
  Tap("btnCollect", "PopupClaimReward");
  WaitForPopup("BP_Popup_Start");
  ASSERT_TRUE(Pass().IsActive());
  EXPECT_EQ(EndDate(), kJulyEnd);
  EXPECT_EQ(Pass().GetScore(), 0);
  EXPECT_EQ(Pass().Type(), BattlePassType::Summer);
}

// Seasons keep the UTC calendar wherever the phone is: the 28th is a day on which one starts, and
// the 1st of the next month another, though the phone's own date says otherwise.
TEST_F(BattlePassTest, SeasonsStartAndEndByTheUtcCalendarInAFarTimeZone) {
  const struct {
    const char* zone;
    DateTime now;
    long endDate;
  } cases[] = {
      {"Pacific/Kiritimati",
       {2027, 6, 28, 20, 0, 0, DateTimeKind::Utc},
       kJuneEnd},  // the 29th there
      {"Pacific/Kiritimati", {2027, 6, 29, 5, 0, 0, DateTimeKind::Utc}, 0},
      {"America/Los_Angeles", {2027, 7, 1, 2, 0, 0, DateTimeKind::Utc}, kJulyEnd},  // June there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", c.zone, c.now.ToIso()));
    EraseSave();
    LiveIn(c.zone);
    now = c.now;
    Boot(Json::Object({{"level", 25}}));
    Wait(1);
    EXPECT_EQ(Pass().IsActive(), c.endDate != 0);
    if (c.endDate) EXPECT_EQ(EndDate(), c.endDate);
  }
}

TEST_F(BattlePassTest, AQuietTestHasNoSeason) {
  awake.clear();
  Boot(Json::Object({{"level", 25}}));
  Wait(1);
  EXPECT_FALSE(Pass().IsActive());
}

}  // namespace
}  // namespace boltara
