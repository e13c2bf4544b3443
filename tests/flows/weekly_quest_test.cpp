/*
 * Plays the weekly quest through the running game, from the level that unlocks it to the Monday
 * that clears it. The tests boot with a chosen level and coins, tap buttons as a player would, and
 * compare what the screen shows with what the quest service holds. The second test is one long
 * story whose steps depend on their order: spending finishes a quest, its stars fill the bar, the
 * bar opens a chest, and the clock then crosses into a new week.
 */
#include "contracts/weekly_quest.h"
#include "contracts/coins.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "features/weekly_quest/ui/weekly_quest_board.h"
#include "features/weekly_quest/ui/weekly_quest_button.h"
#include "flows/game_test.h"

namespace boltara::WeeklyQuest {
namespace {

using enum EWeeklyQuestQuestType;

constexpr const char* kBoard = "PopupWeeklyQuest";
constexpr const char* kInfo = "PopupWeeklyQuest_Tutorial";
constexpr int kBoxesAtMost = 4;

class WeeklyQuestTest : public GameTest {
 protected:
  WeeklyQuestTest() { awake = {"weekly_quest_is_showed_tutorial"}; }

  static IWeeklyQuestService& Quests() { return IWeeklyQuestService::Service(); }

  // Wins the current level, or one started from the menu, and returns once the menu is back. A
  // lost level is revived for coins and played on; the cap on rounds keeps a revive offer that
  // returns each time from hanging the test.
  void Win() {
    if (Look()["state"] != "Playing") {
      Tap("btnPlay");
      WaitForPlay();
    }
    PlayToWin();
    for (int box = 0; box < kBoxesAtMost && HasPopup("PopupOfferRevive"); ++box) {
      Tap("btnCoin", "PopupOfferRevive");
      WaitForPlay();
      PlayToWin();
    }
    Tap("claimButton", "PopupWin");
    WaitForMenu();
  }
  // The first button that has a dot decides. False also comes back when there is no button at all.
  bool DotShows() {
    for (const ButtonOpenWeeklyQuest* button : Scenes::FindAll<ButtonOpenWeeklyQuest>()) {
      if (const Node* dot = button->GetNode().Find("dot")) return dot->IsActiveInHierarchy();
    }
    return false;
  }
  // Takes the first bar found; -1 lies outside the range of a fill and so marks that there is
  // none.
  static float BarFill() {
    for (const WeeklyQuest_UI_ChestControl* bar : Scenes::FindAll<WeeklyQuest_UI_ChestControl>())
      return bar->imgFill->FillAmount();
    return -1;
  }
  long LiveOps(const std::string& action, const std::string& milestone = {}) {
    return std::ranges::count_if(Events("live_ops"), [&](const Json& event) {
      const std::string text = event.Dump();
      return event["event_name"] == "weekly_quest" && event["action_name"] == action &&
             text.find(milestone) != std::string::npos;
    });
  }
  // To a minute past midnight of the next local Monday.
  void ToMonday() {
    const DateTime local = DateTime::LocalNow();
    // Starting from tomorrow makes a Monday lead to the one a week later. From a Sunday at 23:00
    // the jump is 61 minutes, or 3660 seconds.
    DateTime monday = local.Date().AddDays(1);
    while (monday.DayOfWeek() != Weekday::Monday) monday = monday.AddDays(1);
    Do("clock", Json::Object({{"seconds", (monday.AddMinutes(1) - local).TotalSeconds()}}));
    Wait(1.5);
  }
};

TEST_F(WeeklyQuestTest, TheWinOfLevelTenPointsAtTheButtonAndTheBoardExplainsItselfOnce) {
  Boot(Json::Object({{"level", 10}, {"coin", 5000}}));
  Wait(1);
  EXPECT_FALSE(HasButton("btnWeeklyQuest"));
  EXPECT_FALSE(Quests().IsActive());
  Win();
  ASSERT_TRUE(Quests().IsActive());
  Tap("tutorialButton");
  WaitForPopup(kBoard);
  WaitForPopup(kInfo);
  EXPECT_EQ(LiveOps("_impression"), 1);
  Tap("btnGotIt", kInfo);
  Tap("btnClose", kBoard);
  Wait(1);
  Tap("btnWeeklyQuest");
  WaitForPopup(kBoard);
  // Nothing signals that a popup will not come, so it is given time to appear first.
  Wait(1.5);
  EXPECT_FALSE(HasPopup(kInfo)) << "the information opened twice";
  Tap("btnClose", kBoard);

  Boot();
  Wait(4);
  EXPECT_FALSE(HasButton("tutorialButton")) << "the home tutorial came again";
}

TEST_F(WeeklyQuestTest, QuestsPayStarsTheBarPaysChestsAndMondayClearsTheBoard) {
  Boot(Json::Object({{"level", 20}, {"coin", 5000}}));
  Wait(1);
  // Pins the last quest of this week, so that the different one expected after Monday proves a new
  // list.
  ASSERT_EQ(Quests().GetQuestList().back().type, UseBroom30Time);
  // 50 and 50 make the 100 of 300 shown on the board; the 200 spent later finish the quest.
  ICoinService::Service().ConsumeCoin(50, "test");
  ICoinService::Service().ConsumeCoin(50, "test");
  Tap("btnWeeklyQuest");
  WaitForPopup(kBoard);
  WaitForText("100/300");
  Tap("btnClose", kBoard);
  EXPECT_FALSE(DotShows());

  ICoinService::Service().ConsumeCoin(200, "test");
  Wait(1.5);
  EXPECT_TRUE(DotShows()) << "a finished quest";
  Tap("btnWeeklyQuest");
  WaitForPopup(kBoard);
  Wait(0.5);
  Tap("btnChest1", kBoard);
  Wait(0.5);
  EXPECT_FALSE(HasPopup("PopupClaimReward")) << "a chest below its stars opened";
  Tap("btnQuestSpend300Coin", kBoard);
  EXPECT_EQ(Quests().GetCurrentPoint(), 20) << "the stars are kept before they land";
  EXPECT_TRUE(Quests().IsCollected(Spend300Coin));
  Wait(2.5);
  EXPECT_FLOAT_EQ(BarFill(), 0.2f);

  // Read after the quest was collected, so that the difference of 50 is the chest's alone.
  const int coins = Coins();
  Tap("btnChest1", kBoard);
  WaitForPopup("PopupClaimReward");
  EXPECT_TRUE(HasText("Weekly Quest"));
  Tap("btnCollect", "PopupClaimReward");
  Wait(2);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(LiveOps("_claim_reward", "chest_1"), 1);
  Tap("btnChest1", kBoard);
  Wait(1);
  EXPECT_FALSE(HasPopup("PopupClaimReward")) << "the chest paid twice";
  EXPECT_FALSE(Quests().CanNoti());

  // A quest finished before Monday, on a board left open over it.
  Quests().AddQuestProgress(Complete25Levels, 25);
  // The board is opened afresh to draw the finished quest, so the tap after Monday aims at one
  // that was ready to pay.
  Tap("btnClose", kBoard);
  Wait(1);
  Tap("btnWeeklyQuest");
  WaitForPopup(kBoard);
  ToMonday();
  Tap("btnQuestComplete25Levels", kBoard);
  Wait(2.5);
  EXPECT_EQ(Quests().GetCurrentPoint(), 0) << "stars of last week were paid";
  EXPECT_FALSE(Quests().IsChestCollected(1));
  EXPECT_FALSE(Quests().IsCollected(Spend300Coin));
  EXPECT_EQ(Quests().GetQuestProgress(Spend300Coin), 0);
  EXPECT_EQ(Quests().GetQuestProgress(Login3Day), 0) << "the login counts from the next day";
  EXPECT_EQ(Quests().GetQuestList().back().type, UseMagnet30Time);
  EXPECT_TRUE(HasText("Use the Magnet 30 times")) << "the open board was not drawn again";
}

}  // namespace
}  // namespace boltara::WeeklyQuest
