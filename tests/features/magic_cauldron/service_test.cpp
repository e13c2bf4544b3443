/*
 * Runs the event's manager over fakes and checks a run from its activation to its end reward. The
 * fixture registers the fakes, the test adjusts them, and Start then creates the manager, which
 * works through those services. A won level can open a window and earns jam in a started run,
 * StartEvent settles segment and pool, CollectReward pays a solved stage, and CheckPlayerEndEvent
 * closes the run. Results are read from the manager and from the lists the fakes keep. The wall
 * clock and the ticks are separate, so passing time takes both, as in EndWindow.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "contracts/event_collectors.h"
#include "engine/scene/scenes.h"
#include "features/live_events/fake_services.h"
#include "features/magic_cauldron/fixture.h"
#include "features/magic_cauldron/mc_manager.h"
#include "framework/prefs/vprefs.h"
#include "support/engine_test.h"

namespace boltara::MagicCauldron {
namespace {

using testing_events::Levels;
using testing_events::Ticks;

constexpr int kDay = 86400;

// The jam a won level brings: 4 for a hard one and 2 otherwise.
struct Jam final : Object, IMagicCauldronCollector {
  int ElixirCountThisLevel() const override { return count; }
  void SetElixirCount(bool isHard) override { count = isHard ? 4 : 2; }
  int count = 2;
};

// The engine's clock starts on Saturday 2026-03-07; a window opens on the Monday after and lasts
// four days.
class CauldronServiceTest : public EngineTest {
 protected:
  CauldronServiceTest() {
    remote.prefKey = ScriptableMagicCauldron::FILE_NAME;
    MagicCauldronRemoteConfig on;
    on.IsEnable = true;
    remote.SetValue(on);
    Services::Set<IUpdateListenerService>(ticks);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<IMagicCauldronConfig>(config);
    Services::Set<ITotalIAPProvider>(spend);
    Services::Set<ScriptableMagicCauldron>(remote);
    Services::Set<IMagicCauldronCollector>(jam);
    Services::Set<IMagicCauldronScreens>(screens);
    Services::Set<IGameRewardService>(rewards);
    Services::Set<ILiveOpsEventTracking>(tracking);
    // Two days on from the Saturday is Monday 9 March, the first day of a window. Level 31 is one
    // above the unlock level, so a run is active right after Start.
    clock.JumpWallClock(2 * kDay);
    levels.level = 31;
  }
  // Call this after setting the level, spend, clock or stored record, because the manager takes
  // them up as it starts. The step gives it a frame to do so.
  MagicCauldronManager& Start() {
    MagicCauldronManager& service =
        *Instantiate(Scenes::KeepAlive(), "MagicCauldron", [](Node& node) {
           node.Add<MagicCauldronManager>();
         }).Get<MagicCauldronManager>();
    Step();
    return service;
  }
  // Fills rows with the hidden order as it stands until the stage is solved, then collects.
  static void Solve(MagicCauldronManager& service, Vec2 rewardShownAt = {}) {
    // The stock of 100 pays for all rows of a stage. It replaces the jam the run had, so a test
    // that cares about the amount calls SetPoint after Solve.
    service.SetPoint(100);
    while (!service.IsSuccessFound()) {
      // The order is read again before each row, since a try may have moved it and a copy from the
      // first row could go stale.
      const std::vector<int> order = service.GetCurrentResult();
      for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        if (!service.Data().IsLocked(i)) service.ChangeSelectingElixirs(i, order[i]);
      }
    }
    service.CollectReward(rewardShownAt);
  }
  // Past the end of the window, as the countdown sees it.
  void EndWindow() {
    // From the Monday this leads to Friday, just past the four days. The ten days reported by
    // Resume exceed what the window had left, and the tick lets the countdown act on it.
    clock.JumpWallClock(4 * kDay);
    ticks.Resume(10 * kDay);
    ticks.Tick();
  }
  // The next week's window, found at the next won level.
  void NextWindow() {
    // Three days after EndWindow's four make a full week, so this lands on a Monday when it
    // follows EndWindow. The raised level is what makes the manager look for a window.
    clock.JumpWallClock(3 * kDay);
    levels.IncreaseLevel();
  }
  bool Tracked(const std::string& line) const {
    return std::ranges::find(tracking.lines, line) != tracking.lines.end();
  }

  Ticks ticks;
  Levels levels;
  MagicCauldronConfig config = fakes::Tables();
  fakes::Spend spend;
  ScriptableMagicCauldron remote;
  Jam jam;
  fakes::Screens screens;
  fakes::Rewards rewards;
  fakes::Tracking tracking;
};

TEST_F(CauldronServiceTest, ARunActivatesAfterTheUnlockLevelAndEarnsJamOnceStarted) {
  // Activation needs a level above 30, so the run opens on the step to 31 and not before.
  levels.level = 30;
  MagicCauldronManager& service = Start();
  EXPECT_FALSE(service.IsActive()) << "at the unlock level itself";
  EXPECT_TRUE(service.IsNotUnlockEvent());
  levels.IncreaseLevel();
  ASSERT_TRUE(service.IsActive());
  EXPECT_TRUE(Tracked("join"));
  EXPECT_TRUE(service.IsCanShowEvent());
  EXPECT_EQ(service.PlayerElixir(), 3);
  EXPECT_EQ(service.SelectingElixirs(), (std::vector<int>{-1, -1, -1}));
  // The collector offers 2 jam for this level, but the run has not been started, so the first 3
  // stay as they are.
  levels.IncreaseLevel();
  EXPECT_EQ(service.PlayerElixir(), 3) << "a run not yet started earned jam";

  service.OnClickHomeIcon();
  service.StartEvent();
  EXPECT_EQ(screens.shown, (std::vector<std::string>{"start", "puzzle"}));
  // The tracked segment counts from 1 and the pool from 0, so segment 0 is reported as 1.
  EXPECT_TRUE(Tracked("pool 1 " + std::to_string(service.Data().PoolIdx())));
  jam.SetElixirCount(true);
  levels.IncreaseLevel();
  // The 3 jam of a new run plus 4 for a hard level. CacheElixir holds just the 4 that were earned.
  EXPECT_EQ(service.PlayerElixir(), 7);
  EXPECT_EQ(service.CacheElixir(), 4);
  service.OnClickHomeIcon();
  EXPECT_EQ(screens.shown.back(), "puzzle");
}

TEST_F(CauldronServiceTest, AStagePaysOnceAndTheLastOwesItsChestOnce) {
  MagicCauldronManager& service = Start();
  service.StartEvent();
  // Pools of the first segment have two stages, so a stage index of 2 means that the run is
  // finished.
  ASSERT_EQ(service.MaxConfigStage(), 2);
  Solve(service, {820, 1330});
  EXPECT_EQ(rewards.granted, (std::vector<GameRewardData>{{ERewardType::COIN, 10}}));
  EXPECT_EQ(rewards.flownFrom, (std::vector<Vec2>{{820, 1330}})) << "the coins fly from elsewhere";
  EXPECT_EQ(service.PlayerStage(), 1);
  EXPECT_TRUE(Tracked("claim 1"));
  EXPECT_EQ(service.TakeChestOwed(), OwedId::None);
  Step();
  // Reads the flag through a separate handle on the stored record. It is already set on entering
  // the last stage, before that stage is solved.
  EXPECT_TRUE(VPrefs<MagicCauldronData>("MagicCauldron").Value().isCompletedOnce)
      << "entering the last stage was not saved at once";

  Solve(service);
  EXPECT_EQ(service.PlayerStage(), 2);
  const OwedId chest = service.TakeChestOwed();
  ASSERT_NE(chest, OwedId::None);
  // The chest is the first segment's, of 100. It becomes a debt and is not granted directly.
  EXPECT_EQ(rewards.owed.back(), (std::vector<GameRewardData>{{ERewardType::COIN, 100}}));
  EXPECT_EQ(service.TakeChestOwed(), OwedId::None);
  // There is no stage left to pay, so the result is a reward of 0, and the grants stay at the two
  // stage rewards.
  EXPECT_EQ(service.CollectReward({}), (GameRewardData{ERewardType::COIN, 0}));
  EXPECT_EQ(rewards.granted.size(), 2u);
  EXPECT_EQ(rewards.owed.size(), 1u) << "the chest was owed twice";
}

TEST_F(CauldronServiceTest, ClosingAFinishedRunWithoutJamEndsItWithoutTheEndPopup) {
  MagicCauldronManager& service = Start();
  service.StartEvent();
  Solve(service);
  Solve(service);
  // Solve leaves unspent jam behind, so it is cleared here to reach the ending without leftovers.
  service.SetPoint(0);
  screens.shown.clear();
  service.CheckPlayerEndEvent();
  EXPECT_TRUE(service.IsEventEnd());
  EXPECT_TRUE(screens.shown.empty());
  EXPECT_TRUE(Tracked("end 0"));
  EXPECT_EQ(rewards.owed.size(), 1u) << "only the chest";
}

TEST_F(CauldronServiceTest, ClosingAFinishedRunWithJamOwesTheEndRewardForIt) {
  MagicCauldronManager& service = Start();
  service.StartEvent();
  Solve(service);
  Solve(service);
  service.SetPoint(7);
  screens.shown.clear();
  service.CheckPlayerEndEvent();
  EXPECT_TRUE(service.IsEventEnd());
  EXPECT_EQ(screens.shown, std::vector<std::string>{"end"});
  EXPECT_EQ(screens.end.leftover, 7);
  // The leftover is copied into the end popup's data before the run's own jam drops to 0.
  EXPECT_EQ(service.PlayerElixir(), 0);
  EXPECT_TRUE(Tracked("end 7"));
  // The end reward is a debt named by the popup's data, so it is granted once that id is claimed.
  rewards.ClaimReward(screens.end.owed);
  EXPECT_EQ(rewards.granted.back(), config.endReward);
}

TEST_F(CauldronServiceTest, ARunEndedIntoTheNextWindowReportsItsOwnJamAndLeavesTheNewRunsAlone) {
  MagicCauldronManager& service = Start();
  service.StartEvent();
  Solve(service);
  Solve(service);
  service.SetPoint(7);
  EndWindow();
  clock.JumpWallClock(3 * kDay);
  // The date now lies in the next window, but no level was won since, so the finished run is still
  // the one held.
  ASSERT_FALSE(service.IsActive());
  service.CheckPlayerEndEvent();
  // One call closes the old run and opens the next, which is why "start" follows "end". The first
  // "puzzle" comes from StartEvent.
  EXPECT_EQ(screens.shown, (std::vector<std::string>{"puzzle", "end", "start"}));
  EXPECT_EQ(screens.end.leftover, 7);
  EXPECT_TRUE(Tracked("end 7"));
  ASSERT_TRUE(service.IsActive());
  // The new run has its own 3 jam, while the popup and the tracking line both report the old run's
  // 7.
  EXPECT_EQ(service.PlayerElixir(), 3);
}

TEST_F(CauldronServiceTest, AStartedRunKeepsItsSegmentAndPoolAfterItsWindow) {
  MagicCauldronManager& service = Start();
  service.StartEvent();
  const int pool = service.Data().PoolIdx();
  // The count of tracking lines serves as a marker: choosing a pool writes a line, so an unchanged
  // count shows that no second choice was made.
  const auto choices = tracking.lines.size();
  EndWindow();
  EXPECT_TRUE(service.IsShowHomeNoti());
  service.OnClickHomeIcon();
  service.StartEvent();
  EXPECT_EQ(service.Data().PoolIdx(), pool);
  EXPECT_EQ(service.Data().UserSegment(), 0);
  EXPECT_EQ(tracking.lines.size(), choices) << "the pool was chosen again";
  // Once the window is over the home icon leads to the start popup again, and StartEvent returns
  // to the same puzzle.
  EXPECT_EQ(screens.shown, (std::vector<std::string>{"puzzle", "start", "puzzle"}));
  service.CheckPlayerEndEvent();
  EXPECT_TRUE(service.IsEventEnd());
}

TEST_F(CauldronServiceTest, APlayerWhoFinishedOnceMovesToTheSegmentOfTheirSpendAndStays) {
  spend.total = 10;
  MagicCauldronManager& service = Start();
  service.StartEvent();
  // The spend has no effect on the first run, because the player has not finished one yet.
  EXPECT_EQ(service.Data().UserSegment(), 0);
  Solve(service);
  Solve(service);
  service.CheckPlayerEndEvent();
  EndWindow();
  // None of these three runs is finished, so they show that the move to segment 1 lasts without
  // being earned again.
  for (int run = 0; run < 3; ++run) {
    NextWindow();
    ASSERT_TRUE(service.IsActive());
    service.StartEvent();
    EXPECT_EQ(service.Data().UserSegment(), 1) << "run " << run;
    EndWindow();
    service.CheckPlayerEndEvent();
  }
}

TEST_F(CauldronServiceTest, RunsInTheFirstSegmentChangePoolAndFromTheThirdOnAreSuperEasy) {
  MagicCauldronManager& service = Start();
  std::vector<int> pools;
  // No stage is solved in these runs, so the player keeps to segment 0 throughout.
  for (int run = 0; run < 7; ++run) {
    if (run > 0) NextWindow();
    ASSERT_TRUE(service.IsActive());
    service.StartEvent();
    ASSERT_EQ(service.Data().UserSegment(), 0);
    pools.push_back(service.Data().PoolIdx());
    EndWindow();
    service.CheckPlayerEndEvent();
  }
  EXPECT_NE(pools[1], pools[0]);
  for (size_t run = 2; run < pools.size(); ++run) {
    // Pools 0 and 1 are the ones with a super-easy stage. As a pool may not repeat, the runs from
    // the third on alternate between these two.
    EXPECT_LE(pools[run], 1) << "run " << run << " had no super-easy stage";
    EXPECT_NE(pools[run], pools[run - 1]);
  }
}

TEST_F(CauldronServiceTest, TheHomeNoticeWantsJamForTheOpenSlotsAndTheTutorialThreeSlots) {
  MagicCauldronManager& service = Start();
  service.StartEvent();
  EXPECT_TRUE(service.CheckCanShowTutorial());
  service.ChangeSelectingElixirs(0, 0);
  EXPECT_FALSE(service.CheckCanShowTutorial());
  // One of three slots is filled, so two are open: 2 jam are enough for the notice and 1 is not.
  service.SetPoint(2);
  EXPECT_TRUE(service.IsShowHomeNoti());
  service.SetPoint(1);
  EXPECT_FALSE(service.IsShowHomeNoti());
  // The edit reaches the running service because the fixture's own table is registered, not a copy
  // made by the test. SetStageIndex then sets the stage up again with four colours.
  config.userSegmentConfigs[0].stageConfigPool[service.Data().PoolIdx()].stageConfigs[0].color = 4;
  service.SetStageIndex(0);
  // Five jam would fill the four slots, so a shortage cannot be what withholds the tutorial.
  service.SetPoint(5);
  EXPECT_FALSE(service.CheckCanShowTutorial()) << "a tutorial row on four slots";
  EndWindow();
  EXPECT_TRUE(service.IsShowHomeNoti());
}

TEST_F(CauldronServiceTest, ARecordOutOfShapeStartsItsStageAfresh) {
  MagicCauldronData data;
  data.isActive = true;
  data.isNConfirmedCompleted = true;
  data.endDate = 2000000000;
  // The pool, stage, colour count and slot row are all out of shape at once, while the run itself
  // is marked active.
  data.poolIdx = 99;
  data.stageIdx = -4;
  data.maxColor = 40;
  data.selectingElixirs = {1, 2};
  // The record is written straight to the preferences before Start, so the manager meets it when
  // it loads.
  Preferences().SetString("MagicCauldron", ToJsonText(data));
  MagicCauldronManager& service = Start();
  EXPECT_TRUE(service.Data().IsStageSound());
  EXPECT_EQ(service.PlayerStage(), 0);
  // Two stages are the length of a pool in the first segment, so the pool index of 99 no longer
  // applies.
  EXPECT_EQ(service.MaxConfigStage(), 2);
}

// A stage that the run lacks, as a damaged record may name, has no reward and no colours.
TEST_F(CauldronServiceTest, AStageOutsideTheRunHasNothing) {
  MagicCauldronManager& service = Start();
  EXPECT_EQ(service.GetStageReward(1).amount, 20);
  EXPECT_EQ(service.GetStageColorCount(1), 3);
  // Stage 2 is the first past the run's end. The rewards list does have a third entry, of 30, but
  // the run has two stages, so the amount is still 0.
  for (const int stage : {-1, 2, 99}) {
    EXPECT_EQ(service.GetStageReward(stage).amount, 0) << stage;
    EXPECT_EQ(service.GetStageColorCount(stage), 0) << stage;
  }
}

TEST_F(CauldronServiceTest, TheDeveloperMovesTheRunOnlyWithinTheTables) {
  MagicCauldronManager& service = Start();
  service.StartEvent();
  // Both values lie just outside stages 0 and 1 and leave the run where it was.
  for (const int stage : {-1, 2}) service.SetStageIndex(stage);
  EXPECT_EQ(service.PlayerStage(), 0);
  service.SetStageIndex(1);
  EXPECT_EQ(service.PlayerStage(), 1);

  for (const int segment : {-1, 2}) service.SetUserSegment(segment);
  EXPECT_EQ(service.UserSegment(), 0);
  service.SetUserSegment(1);
  EXPECT_EQ(service.UserSegment(), 1);
  // The move to segment 1 takes on its pools, which have three stages.
  EXPECT_EQ(service.MaxConfigStage(), 3);

  for (const int pool : {-1, 2}) service.SetPoolIdx(pool);
  const int pool = service.PoolIdx();
  EXPECT_EQ(service.UserSegment(), 1);
  // Picks the other of the segment's two pools, so the call is a real change. The clamp keeps the
  // target at 0 or 1 even if the current index lay outside them.
  service.SetPoolIdx(1 - std::clamp(pool, 0, 1));
  EXPECT_EQ(service.PoolIdx(), 1 - std::clamp(pool, 0, 1));
  EXPECT_TRUE(service.IsEventStarted());
}

// The player is below the unlock level, on a day outside every window; the run opens all the same.
TEST_F(CauldronServiceTest, TheDeveloperOpensARunTodayAtThePlayersLevel) {
  clock.JumpWallClock(4 * kDay);  // Friday.
  levels.level = 12;
  MagicCauldronManager& service = Start();
  ASSERT_FALSE(service.IsActive());
  service.SetPlayerTutorial();
  service.ActiveEvent();
  EXPECT_TRUE(service.IsActive());
  // The run covers today and tomorrow, Friday 13 and Saturday 14 March, and so ends as the 15th
  // begins.
  EXPECT_EQ(service.Data().Data().endDate,
            detail::ToEventEndDate({2026, 3, 15, 0, 0, 0, DateTimeKind::Utc}));
  EXPECT_TRUE(remote.Value().IsEnable);
  // The unlock level is lowered to one below the player's 12, because a run needs a level above
  // it.
  EXPECT_EQ(remote.Value().LevelUnlock, 11);
  EXPECT_FALSE(service.IsPlayTutorial());
  EXPECT_EQ(service.PlayerElixir(), 3);
  EXPECT_EQ(service.PlayerStage(), 0);
  EXPECT_EQ(service.SelectingElixirs(), (std::vector<int>{-1, -1, -1}));
}

// Tomorrow lies past the cycle, so the run has today alone.
TEST_F(CauldronServiceTest, OnTheCyclesLastDayTheDevelopersRunEndsWithIt) {
  // Twenty days after Monday 9 March is Sunday the 29th, and the end date is the start of the
  // 30th.
  clock.JumpWallClock(20 * kDay);
  MagicCauldronManager& service = Start();
  service.ActiveEvent();
  EXPECT_TRUE(service.IsActive());
  EXPECT_EQ(service.Data().Data().endDate,
            detail::ToEventEndDate({2026, 3, 30, 0, 0, 0, DateTimeKind::Utc}));
}

TEST_F(CauldronServiceTest, ATestStageOpensThePuzzleWithJamEnoughToSolveIt) {
  MagicCauldronManager& service = Start();
  // The arguments are colours, target and maximum: 4 slots, a target of 2 tries and at most 4.
  service.Test(4, 2, 4);
  EXPECT_EQ(screens.shown.back(), "puzzle");
  EXPECT_EQ(service.PlayerElixir(), 1000);
  EXPECT_EQ(service.SelectingElixirs(), (std::vector<int>{-1, -1, -1, -1}));
  int tries = 0;
  // The counter stops the loop after four rows, so a stage that stays unsolved fails the check
  // below and does not hang the test.
  while (!service.IsSuccessFound() && tries++ < 4) {
    const std::vector<int> order = service.GetCurrentResult();
    for (int i = 0; i < 4; ++i) {
      if (!service.Data().IsLocked(i)) service.ChangeSelectingElixirs(i, order[i]);
    }
  }
  EXPECT_TRUE(service.IsSuccessFound()) << "within the stage's most tries";
}

}  // namespace
}  // namespace boltara::MagicCauldron
