/*
 * Follows a streak event through whole runs: wins raise a score, the score reaches rungs whose
 * rewards can be claimed, a loss clears the score, and the end of the window leaves unclaimed
 * rewards to be paid. The fixture registers its own tick source, level counter, ladders and remote
 * value as services, and Start then builds the manager that uses them. Wins reach the manager
 * through the level counter, and the passing of time through a clock jump followed by a tick. What
 * the manager should find at its birth, such as changed ladders or a stored run, has to be set
 * before Start.
 */
#include "features/win_streak/wtk_manager.h"

#include <climits>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "features/live_events/fake_services.h"
#include "support/engine_test.h"

namespace boltara::WinStreak {
namespace {

using testing_events::Levels;
using testing_events::Ticks;

GameRewardData Coins(int amount) { return GameRewardFactory::CreateCoinRewardData(amount); }

// Rungs at streaks 2, 5 and 10, on both sets; the hard set has one more.
struct Ladders final : Object, IWTKConfig {
  const std::vector<WTKMileStone>& GetMileStonesHard() const override { return hard; }
  const std::vector<WTKMileStone>& GetMileStonesEasy() const override { return easy; }

  // Each entry holds a rung's number, the streak it needs and its rewards. The coin amounts differ
  // so that a sum tells which rungs were paid: 150 can only be the first two.
  std::vector<WTKMileStone> easy{{1, 2, {Coins(50)}}, {2, 5, {Coins(100)}}, {3, 10, {Coins(7)}}};
  std::vector<WTKMileStone> hard{
      {1, 2, {Coins(1)}}, {2, 5, {Coins(1)}}, {3, 10, {Coins(1)}}, {4, 12, {Coins(1)}}};
};

// The engine's clock starts on Saturday 2026-03-07, inside the weekend's window.
class WTKManagerTest : public EngineTest {
 protected:
  WTKManagerTest() {
    remote.prefKey = "scriptable_wtk";
    WTKRemoteConfig on;
    on.IsEnable = true;
    remote.SetValue(on);
    Services::Set<IUpdateListenerService>(ticks);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<IWTKConfig>(ladders);
    Services::Set<ScriptableWTK>(remote);
  }

  WTKManager& Start() {
    WTKManager& manager = *Instantiate(Scenes::KeepAlive(), "WinStreak", [](Node& node) {
                             node.Add<WTKManager>();
                           }).Get<WTKManager>();
    Step();
    return manager;
  }
  // Nothing but stored state links the two managers. The old reference is dead after this call, so
  // go on with the returned one.
  WTKManager& Restart(WTKManager& manager) {
    manager.GetNode().Destroy();
    Step();
    return Start();
  }
  void Win(int times = 1) {
    for (int i = 0; i < times; ++i) levels.IncreaseLevel();
  }

  Ticks ticks;
  Levels levels;
  Ladders ladders;
  ScriptableWTK remote;
};

TEST_F(WTKManagerTest, AStreakClimbsTheLadderAndALossWipesItButNotTheRungs) {
  WTKManager& streak = Start();
  ASSERT_TRUE(streak.IsActive());
  EXPECT_TRUE(streak.IsStartEvent());
  Win(3);
  EXPECT_EQ(streak.Score(), 3);
  EXPECT_EQ(streak.LevelPass(), 1);
  streak.OnLevelLose();
  EXPECT_EQ(streak.Score(), 0);
  // The cache holds the change still to be shown, here the fall from 3 to 0. Later wins add to it,
  // so two of them turn -3 into -1.
  EXPECT_EQ(streak.ScorePopupCache(), -3);
  EXPECT_EQ(streak.ScoreButtonCache(), 0);
  streak.OnLevelLose();
  EXPECT_EQ(streak.ScorePopupCache(), -3) << "a loss of nothing replaced the fall";
  Win(2);
  EXPECT_EQ(streak.Score(), 2);
  EXPECT_EQ(streak.ScorePopupCache(), -1);
  EXPECT_EQ(streak.LevelPass(), 1);
  EXPECT_EQ(streak.GetNumNoti(), 1) << "the reached rung is no longer claimable";

  // Two and eight make 10, the last rung's streak, which finishes the run; the win and loss that
  // follow must leave the score alone.
  Win(8);
  EXPECT_TRUE(streak.IsFinishEvent());
  Win();
  streak.OnLevelLose();
  EXPECT_EQ(streak.Score(), 10) << "a finished run still counted";
}

TEST_F(WTKManagerTest, RungsAndTheirStretches) {
  const WTKManager& streak = Start();
  // The index is the score: 2, 5 and 10 are where the count steps up.
  const int counts[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3};
  for (int score = 0; score < 12; ++score) EXPECT_EQ(streak.CalcLevelAtScore(score), counts[score]);
  // The first argument counts the rungs already passed. After one, the stretch runs from 2 to 5,
  // so a score of 3 has covered one third of it.
  EXPECT_FLOAT_EQ(streak.GetProgressLevelAtScore(1, 3), 1 - 2.0f / 3);
  EXPECT_FLOAT_EQ(streak.GetProgressLevelAtScore(0, 1), 0.5f);
  EXPECT_FLOAT_EQ(streak.GetProgressLevelAtScore(1, 9), 1);
  EXPECT_FLOAT_EQ(streak.GetProgressLevelAtScore(3, 20), 0) << "past the last rung";
}

TEST_F(WTKManagerTest, TheNextRunsSetFollowsHowFarTheLastOneWent) {
  // An easy run has to pass 8 rungs to lead to the hard set, and a hard run 4 to stay there. A run
  // that never worked leads to the easy set, whatever its count.
  const struct {
    bool worked;
    int set, levelPass, next;
  } cases[] = {{false, kEasySet, 9, kEasySet},
               {true, kEasySet, 8, kHardSet},
               {true, kEasySet, 7, kEasySet},
               {true, kHardSet, 3, kEasySet},
               {true, kHardSet, 4, kHardSet}};
  for (const auto& c : cases) {
    WTKDataHandle handle;
    handle.Init();
    // Blanks what Init set up, so that only the three fields below decide the outcome.
    handle.RuntimeValue() = {};
    handle.RuntimeValue().isWorked = c.worked;
    handle.RuntimeValue().mlsId = c.set;
    handle.RuntimeValue().levelPass = c.levelPass;
    handle.ActiveEvent(DateTime::UtcNow().AddDays(1));
    EXPECT_EQ(handle.MlsID(), c.next) << c.worked << " " << c.set << " " << c.levelPass;
    // The old count chooses the set and is then cleared for the new run, so the choice has to come
    // first.
    EXPECT_EQ(handle.LevelPass(), 0);
  }
}

TEST_F(WTKManagerTest, TheEndPaysTheForgottenRungsOnceAndConfirms) {
  ladders.easy[1].rewards.push_back({ERewardType::AVATAR, 3, 0});
  ladders.easy[2].rewards.push_back({ERewardType::AVATAR, 4, 0});
  WTKManager& streak = Start();
  Win(10);
  // Claiming a rung twice must count once: three reached less one claimed leaves two.
  streak.OnClaimReward(3);
  streak.OnClaimReward(3);
  EXPECT_EQ(streak.GetNumNoti(), 2);
  const std::vector<GameRewardData> forgotten = streak.GetRwsForgotten();
  // Coins of the open rungs are merged, 50 and 100 into 150, while the avatar stays an entry of
  // its own. Avatar 4 is absent because its rung was claimed.
  EXPECT_EQ(forgotten, (std::vector<GameRewardData>{Coins(150), {ERewardType::AVATAR, 3, 0}}));

  clock.JumpWallClock(3 * 86400);
  ticks.Tick();
  EXPECT_FALSE(streak.IsActive());
  EXPECT_TRUE(streak.IsNotConfirmedCompleted());
  Win();
  EXPECT_FALSE(streak.IsActive()) << "a run began before the last was confirmed";

  streak.ClaimAllRw();
  EXPECT_FALSE(streak.HasRwsForgotten());
  EXPECT_FALSE(streak.IsNotConfirmedCompleted());
  EXPECT_FALSE(streak.IsActive()) << "a run began outside a window";
}

// A damaged save may hold any count of rungs reached; those past the ladder's are not there to
// claim, and counting them one by one would hold the game for seconds at each look.
TEST_F(WTKManagerTest, AStoredRungCountIsHeldToTheLadder) {
  const struct {
    int stored, counted;
  } cases[] = {{-5, 0}, {INT_MAX, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The end time, in Unix seconds, is the midnight that closes the weekend in which the clock
    // starts, so the stored run is still active.
    Preferences().SetString("WinStreak", fmt::format(R"({{"isActive": true,
        "isNConfirmedCompleted": true, "endDate": 1773014400, "levelPass": {}, "mlsId": {}}})",
                                                     c.stored, kEasySet));
    WTKManager& streak = Start();
    ASSERT_TRUE(streak.IsActive());
    EXPECT_EQ(streak.LevelPass(), c.counted);
    EXPECT_EQ(streak.GetNumNoti(), c.counted);
    EXPECT_EQ(streak.HasRwsForgotten(), c.counted > 0);
    streak.GetNode().Destroy();
    Step();
  }
}

TEST_F(WTKManagerTest, ARunResumesAfterARestartAndTheTeaserShowsOnlyNearTheUnlock) {
  WTKManager& streak = Start();
  Win(4);
  WTKManager& resumed = Restart(streak);
  EXPECT_TRUE(resumed.IsActive());
  EXPECT_EQ(resumed.Score(), 4);

  remote.SetValue(WTKRemoteConfig{});
  // Seven days on is a Saturday again; going back two from there gives the Thursday checked at the
  // end.
  clock.JumpWallClock(7 * 86400);
  ticks.Tick();
  levels.level = 18;
  ASSERT_FALSE(resumed.IsActive());
  EXPECT_TRUE(resumed.IsCanShowButton());
  levels.level = 15;
  EXPECT_FALSE(resumed.IsCanShowButton());
  levels.level = 18;
  clock.JumpWallClock(-2 * 86400);
  EXPECT_FALSE(resumed.IsCanShowButton()) << "the teaser showed on a Thursday";
}

}  // namespace
}  // namespace boltara::WinStreak
