/*
 * Checks when the daily reward starts, how its seven-day cycle moves and how a day's rewards are
 * doubled. The time detector runs from the fixture's constructor, so a jump of the clock followed
 * by a short wait brings the manager a new day. Start replaces the manager while the preferences
 * stay, which tests the same rules across a relaunch.
 */
#include "engine/scene/scenes.h"
#include "features/clock/time_detector.h"
#include "features/daily_reward/daily_reward_manager.h"
#include "features/daily_reward/ui/popup_daily_reward.h"
#include "features/live_events/fake_services.h"
#include "support/engine_test.h"

namespace boltara::DailyReward {
namespace {

using testing_events::Levels;

// The tests flip can while the manager is running, to act as a parameter set that forbids or
// allows the reward.
struct Condition final : Object, IDailyRewardActiveCondition {
  bool CanActivate() const override { return can; }
  bool can = true;
};

// The engine's clock starts on Saturday 2026-03-07, 10:00 local.
class DailyRewardTest : public EngineTest {
 protected:
  DailyRewardTest() {
    TimeDetector::Start();
    Services::Set<IDailyRewardActiveCondition>(condition);
    Services::Set<ILevelPersistentDataService>(levels);
  }
  // The old manager is destroyed and stepped away first, so that two never move the same stored
  // day.
  DailyRewardManager& Start() {
    if (_manager) {
      _manager->GetNode().Destroy();
      Step();
    }
    _manager = Instantiate(Scenes::KeepAlive(), "DailyReward", [](Node& node) {
                 node.Add<DailyRewardManager>();
               }).Get<DailyRewardManager>();
    Step();
    return *_manager;
  }
  // The jump keeps the hour and changes the date; the wait of just over a second gives the
  // detector time to notice it.
  void ToNextDay(int days = 1) {
    clock.JumpWallClock(days * 86400.0);
    Wait(1.1);
  }

  Condition condition;
  Levels levels;

 private:
  DailyRewardManager* _manager = nullptr;
};

TEST_F(DailyRewardTest, ItStartsPastLevelTenWhereTheParameterSetAllowsIt) {
  levels.level = 10;
  DailyRewardManager& reward = Start();
  EXPECT_FALSE(reward.IsActive());
  // Level 11 is high enough, so the refusal comes from the condition alone. The condition is asked
  // again at the next level change, which is what starts the reward at 12.
  condition.can = false;
  levels.SetLevel(11);
  EXPECT_FALSE(reward.IsActive()) << "another parameter set";
  condition.can = true;
  levels.SetLevel(12);
  EXPECT_TRUE(reward.IsActive());
  EXPECT_EQ(reward.CurrentDay(), 1);
  EXPECT_FALSE(reward.IsClaimToday());
}

TEST_F(DailyRewardTest, EachLaterDateMovesOneDayAndAClockSetBackNone) {
  DailyRewardManager* reward = &Start();
  ASSERT_EQ(reward->CurrentDay(), 1);
  reward->SetIsClaimToday(true);
  reward = &Start();
  EXPECT_EQ(reward->CurrentDay(), 1) << "the same date moved on";
  EXPECT_TRUE(reward->IsClaimToday());

  // The three dates pass in one jump, so the day goes from 3 to 4, not to 6. The relaunch after it
  // must not add a second step for the same date.
  reward->SetCurrentDay(3);
  ToNextDay(3);
  reward = &Start();
  EXPECT_EQ(reward->CurrentDay(), 4) << "three dates later is one day on";
  EXPECT_FALSE(reward->IsClaimToday());

  clock.JumpWallClock(-2 * 86400.0);
  reward = &Start();
  EXPECT_EQ(reward->CurrentDay(), 4) << "the clock set back moved on";

  // The clock went from March 10 back to the 8th, so three days are needed to reach the 11th, the
  // first date later than the last one counted. One day more would be the 9th and move nothing.
  reward->SetCurrentDay(7);
  ToNextDay(3);
  EXPECT_EQ(reward->CurrentDay(), 1) << "after the seventh day comes the first";
}

// A stored day outside the cycle, as a damaged save holds, starts the cycle again on the next date
// rather than wait for the counter to come round.
TEST_F(DailyRewardTest, AStoredDayOutsideTheCycleStartsItAgain) {
  // Adding one to these would give -6, 9 and 101, all outside the cycle, so the day has to be
  // checked and not just increased.
  for (const int stored : {-7, 8, 100}) {
    SCOPED_TRACE(stored);
    DailyRewardManager& reward = Start();
    reward.SetCurrentDay(stored);
    ToNextDay();
    EXPECT_EQ(reward.CurrentDay(), 1);
  }
}

// The second number is doubled for coins and boosters but kept for an avatar or a frame: 7 stays
// 7. The frame's third number is kept as well.
TEST(DailyRewardDoubled, DoublesAmountsButKeepsAvatarsAndFrames) {
  const std::vector<GameRewardData> day{GameRewardFactory::CreateCoinRewardData(100),
                                        {ERewardType::BOOSTER_HAMMER, 1, 0},
                                        {ERewardType::AVATAR, 7, 0},
                                        {ERewardType::INFINITY_FRAME, 3, 3600}};
  EXPECT_EQ(Doubled(day), (std::vector<GameRewardData>{GameRewardFactory::CreateCoinRewardData(200),
                                                       {ERewardType::BOOSTER_HAMMER, 2, 0},
                                                       {ERewardType::AVATAR, 7, 0},
                                                       {ERewardType::INFINITY_FRAME, 3, 3600}}));
}

}  // namespace
}  // namespace boltara::DailyReward
