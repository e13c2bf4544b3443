/*
 * Checks a season of the battle pass from the level that opens it to its end and the next month's
 * start. Keys come from won levels or straight from AddScore, and two of them make a step on the
 * ordinary track, so expected scores are written as twice a step. Much of what is checked hangs on
 * a difference between the real score and the cached scores that the popup and the button show.
 */
#include "features/battle_pass/bp_fixture.h"

namespace boltara::BattlePass {
namespace {

using Events = std::vector<std::string>;

class BattlePassManagerTest : public BattlePassFixture {};

TEST_F(BattlePassManagerTest, WonLevelsEarnKeysThatClimbTheTrackAndOnlyTheHighestStepIsReported) {
  levels.level = 19;
  BattlePassManager& pass = Start();
  EXPECT_FALSE(pass.IsActive());
  EXPECT_TRUE(pass.IsNotEnoughtLv());
  Win();
  ASSERT_TRUE(pass.IsActive()) << "the win that reached level 20";
  EXPECT_EQ(pass.GetScore(), 0);
  EXPECT_EQ(pass.GetLevelCurrent(), 0);
  EXPECT_EQ(liveOps.events, Events{"join"});

  // A normal level pays one key and a hard one two; the win that opened the pass paid none.
  Win();
  EXPECT_EQ(pass.GetScore(), 1);
  EXPECT_EQ(pass.GetLevelCurrent(), 0) << "one key short of step 1";
  Win(true);
  EXPECT_EQ(pass.GetScore(), 3);
  EXPECT_EQ(pass.GetLevelCurrent(), 1);
  Lose(true);
  Win();
  EXPECT_EQ(pass.GetScore(), 4) << "a lost hard level's keys reached the next level";
  EXPECT_EQ(pass.GetLevelCurrent(), 2) << "exactly the keys of step 2";
  int start = 0, end = 0;
  // 5 keys are two full steps of 2 and one key towards the next, which costs 2.
  pass.CalcScoreAtLevel(5, start, end);
  EXPECT_EQ(std::pair(start, end), std::pair(1, 2));

  // 4 + 55 is 59, step 29, and the hard win makes 61, step 30; the steps between go unreported.
  // Then 61 + 3 + 1 is 65, step 32: two steps past 30 put 2 * 50 = 100 in the bank.
  pass.AddScore(55);
  Win(true);
  EXPECT_EQ(pass.GetLevelCurrent(), 30);
  pass.AddScore(3);
  Win();
  EXPECT_EQ(liveOps.events, (Events{"join", "reward 1", "reward 2", "reward 30", "bank 32 100"}));

  pass.AddScore(2 * Tracks::kTop - pass.GetScore() - 1);
  Win(true);
  EXPECT_TRUE(pass.IsFinishBP());
  EXPECT_EQ(pass.GetScore(), 2 * Tracks::kTop + 1) << "the hard level that overshot";
  Win();
  EXPECT_EQ(pass.GetScore(), 2 * Tracks::kTop + 1) << "keys past the top step";
  EXPECT_EQ(pass.GetScoreButtonCache(), 2 * Tracks::kTop + 1);
}

TEST_F(BattlePassManagerTest, TheBadgeCountsEveryReachedStepAndTheForgottenRewardsMergeByType) {
  BattlePassManager& pass = Start();
  int badge = -1;
  pass.RegisterOnUpdateNotice(owner, [&](int count) { badge = count; });
  // 70 keys are step 35. Steps 0 to 35 count as 36, although those above 30 have no reward in
  // Tracks.
  pass.AddScore(70);
  Win();
  ASSERT_EQ(pass.GetLevelCurrent(), 35);
  EXPECT_EQ(badge, 36 + 1) << "36 free steps and the start flag";
  pass.OnPassStartEvent();
  EXPECT_EQ(badge, 36);

  pass.OnClaimReward(3, false);
  pass.ActivateBP();
  EXPECT_EQ(badge, 35 + 36);
  EXPECT_EQ(pass.GetIndexReward(), 35);

  tracks.lives[4].premiumReward.push_back({ERewardType::AVATAR, 12, 0});
  const std::vector<GameRewardData> forgotten = pass.GetRwsForgotten();
  // Free coins come from 31 steps less the claimed step 3, premium coins from steps 1 to 30; they
  // merge into one entry of 900. Avatars carry ids, so they stay apart.
  const std::vector<GameRewardData> expected{Coins(10 * 30 + 20 * 30),
                                             {ERewardType::AVATAR, Tracks::kAvatar, 0},
                                             {ERewardType::FRAME, Tracks::kFrame, 0},
                                             {ERewardType::AVATAR, 12, 0}};
  EXPECT_EQ(forgotten, expected) << "avatars were added together by their ids";
}

TEST_F(BattlePassManagerTest, PremiumBoostsTheLivesUntilTheSeasonEndsAndThePlusPackClimbsTwoSteps) {
  BattlePassManager& pass = Start();
  bool activated = false;
  pass.RegisterOnActivePremiumBP(owner, [&] { activated = true; });
  EXPECT_EQ(pass.GetMaxLive(), 5);
  EXPECT_TRUE(pass.CanShowOffer());

  // 59 keys are step 29 with one to spare. Two steps up is step 31, whose exact 62 keys become the
  // score, so the spare key is not added on top.
  pass.AddScore(2 * 29 + 1);
  pass.ActivateBPTypeLives2();
  EXPECT_TRUE(activated);
  EXPECT_EQ(pass.GetScore(), 2 * 31) << "exactly step 31";
  EXPECT_EQ(pass.GetScorePopupCache(), 2 * 31);
  EXPECT_EQ(pass.GetScoreButtonCache(), 2 * 29 + 1);
  EXPECT_EQ(pass.GetMaxLive(), 8);
  EXPECT_FALSE(pass.CanShowOffer());

  const struct {
    int score, added;
  } atTheTop[] = {{2 * 49, 2}, {2 * 50, 0}, {2 * 50 + 1, -1}};
  // The climb stops at step 50: from 98 only one step is left, and 101 comes back to that step's
  // exact 100.
  for (const auto& c : atTheTop) {
    pass.AddScore(c.score - pass.GetScore());
    pass.ActivateBPTypeLives2();
    EXPECT_EQ(pass.GetScore(), c.score + c.added) << c.score;
  }

  PassTime((DateTime{2025, 6, 29, 0, 0, 0, DateTimeKind::Utc} - DateTimeExtension::Now())
               .TotalSeconds());
  EXPECT_FALSE(pass.IsActive());
  EXPECT_EQ(pass.GetMaxLive(), 5);
}

TEST_F(BattlePassManagerTest, TheBankPaysOnceItWasShownFullAndTheConfirmationClaimsEverything) {
  BattlePassManager& pass = Start();
  pass.ActivateBPTypeLives1();
  pass.AddScore(2 * Tracks::kTop);
  int current = 0, max = 0;
  EXPECT_FALSE(pass.GetStateBonusBank(current, max));
  // The bank is (shown step - 30) * 50. The popup still shows step 0, hence -1500; once its cache
  // is claimed, step 50 gives the full 1000.
  EXPECT_EQ(std::pair(current, max), std::pair(-30 * 50, 1000)) << "as shown before the keys";
  EXPECT_FALSE(pass.BonusBankValid());
  pass.ClaimScorePopupCache();
  EXPECT_TRUE(pass.BonusBankValid());
  EXPECT_EQ(pass.GetBonusBankCurrent(), 1000);
  EXPECT_EQ(pass.GetRwSaveBank(3, 19), Coins(50));
  EXPECT_EQ(pass.GetRwSaveBank(3, 25), Coins(0));

  bool finished = false;
  pass.RegisterOnFinished(owner, [&] { finished = true; });
  pass.OnClaimReward(0, true);
  liveOps.events.clear();
  pass.OnConfirmCompleted();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(pass.IsConfirmedCompleted());
  EXPECT_TRUE(pass.GetStateBonusBank(current, max));
  EXPECT_FALSE(pass.HasRwsForgotten());
  // 51 free steps and 50 premium ones; steps without rewards count too.
  EXPECT_EQ(liveOps.events.size(), 51u + 50u) << "each claim reported once";
  EXPECT_EQ(liveOps.events[1], "claim 1") << "step 0's premium was claimed already";
  EXPECT_TRUE(pass.IsActive()) << "a season confirmed while it runs goes on to its end";

  // 20 days lead to the 30th, past the end, and even a confirmed season is not followed by another
  // in the same month.
  PassTime(20 * 86400);
  EXPECT_FALSE(pass.IsActive()) << "a season started in the same month";
  SetNow({2025, 7, 2, 10, 0, 0, DateTimeKind::Utc});
  Win();
  EXPECT_TRUE(pass.IsActive());
  EXPECT_EQ(pass.GetScore(), 0);
}

// A season left running when the game closed ends at the first look; unconfirmed, it blocks the
// month and is replaced, unpaid, in the next.
TEST_F(BattlePassManagerTest, ASeasonThatEndedWhileClosedEndsAtOnceAndWaitsForTheNextMonth) {
  BattlePassManager& pass = Start();
  pass.AddScore(8);
  bool ended = false;
  SetNow({2025, 6, 29, 10, 0, 0, DateTimeKind::Utc});
  BattlePassManager& restarted = Restart(pass);
  // Restarting has not ended the season yet; the first tick does, so the listener has to be there
  // before it.
  restarted.RegisterOnEnd(owner, [&] { ended = true; });
  ticks.Tick();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(restarted.IsActive());
  EXPECT_TRUE(restarted.IsNotConfirmedCompleted());
  EXPECT_EQ(restarted.GetNumNoti(), 0);
  Win();
  EXPECT_FALSE(restarted.IsActive()) << "a season on the 29th";

  SetNow({2025, 7, 1, 0, 0, 0, DateTimeKind::Utc});
  Win();
  ASSERT_TRUE(restarted.IsActive());
  EXPECT_EQ(restarted.GetScore(), 0);
  EXPECT_EQ(restarted.Type(), BattlePassType::Summer);
  EXPECT_EQ(restarted.GetMileStones()[1].score, 1) << "the themed track";
  // From midnight on July 1 to the 28th at 23:59.
  EXPECT_EQ(restarted.GetTimeRemain(), 27 * 86400 + 23 * 3600 + 59 * 60);
}

TEST_F(BattlePassManagerTest, APurchaseCountsAsLastMonthsOnlyInTheCalendarMonthBefore) {
  // The pairs cross a year, hit the same month a year apart, sit one day apart over a month's
  // edge, and skip a month: neither the days between nor the bare month number decides.
  const struct {
    DateTime bought, now;
    bool lastMonth;
  } cases[] = {
      {{2024, 12, 20, 10, 0, 0, DateTimeKind::Utc}, {2025, 1, 5, 10, 0, 0, DateTimeKind::Utc}, 1},
      {{2024, 1, 20, 10, 0, 0, DateTimeKind::Utc}, {2025, 1, 5, 10, 0, 0, DateTimeKind::Utc}, 0},
      {{2025, 5, 31, 10, 0, 0, DateTimeKind::Utc}, {2025, 6, 1, 10, 0, 0, DateTimeKind::Utc}, 1},
      {{2025, 4, 30, 10, 0, 0, DateTimeKind::Utc}, {2025, 6, 1, 10, 0, 0, DateTimeKind::Utc}, 0},
  };
  BattlePassManager& pass = Start();
  EXPECT_FALSE(pass.BoughtBPLastMonth()) << "before any purchase";
  for (const auto& c : cases) {
    SetNow(c.bought);
    pass.ActivateBP();
    SetNow(c.now);
    EXPECT_EQ(pass.BoughtBPLastMonth(), c.lastMonth) << c.bought.ToIso();
  }
}

}  // namespace
}  // namespace boltara::BattlePass
