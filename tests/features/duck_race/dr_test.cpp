/*
 * Checks the duck race in two layers: the data handle, which draws and plays the rivals, and the
 * manager, which ties the race to levels, ticks and stages. A rival's whole race is drawn at the
 * start as a list of timed wins and losses, and later updates only apply the steps whose time has
 * passed. Changes are held in caches until the popup has shown them. The first fixture calls the
 * handle directly, and the second one puts services in place before it starts a manager.
 */
#include "engine/scene/scenes.h"
#include "features/duck_race/dr_manager.h"
#include "features/live_events/fake_services.h"
#include "framework/helpers/time_helpers.h"
#include "support/engine_test.h"

namespace boltara::DuckRace {
namespace {

using testing_events::Levels;
using testing_events::Ticks;

// Unix seconds as an int, the same unit as the times in a rival's journey.
int Now() { return static_cast<int>(GameHelper::UnixNow()); }

class DRDataTest : public EngineTest {
 protected:
  DRDataTest() {
    handle.Init();
    handle.ActiveEvent(DateTime::UtcNow().AddDays(2));
  }
  void Race(int rivals, int require, DRBotConfig config) {
    handle.StartRaceStage(1, rivals, require, config, {}, {}, {});
  }
  // There are no rivals before a race has been started, so call Race first.
  DRBotData& Rival(int i) { return (*handle.RuntimeValue().bots)[i]; }
  // The callback adds to updates, which lets a test see whether a pass changed something or found
  // nothing due.
  void Apply(int target) {
    handle.UpdateProgressBots(target, [this] { ++updates; });
  }

  DRDataHandle handle;
  int updates = 0;
};

TEST_F(DRDataTest, ARivalsRaceIsDrawnWholeAtTheStart) {
  Race(2, 3, {.timeWin = {60, 61}, .timeLose = 30, .winRate = {100, 100}});
  const int start = Now();
  for (const DRBotData& rival : handle.Bots()) {
    ASSERT_EQ(rival.botJourneys.size(), 3u);
    const int step = rival.botJourneys[0].time - start;
    // A rival needs either the drawn 60 s for a level or 60 s plus a handicap of 180 to 359 s. The
    // handicap is drawn once and slows each level alike: with 200 the wins fall at 260, 520 and
    // 780 s.
    const bool first = step == 60;
    EXPECT_TRUE(first || (step >= 60 + 180 && step < 60 + 360)) << step;
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(rival.botJourneys[k].isWin);
      EXPECT_EQ(rival.botJourneys[k].time, start + (k + 1) * step)
          << "the handicap is not per level";
    }
  }
  EXPECT_EQ(handle.ScoreBotCache(), (std::vector<int>{0, 0}));
}

TEST_F(DRDataTest, ARaceDrawnWithLossesEndsWithTheTargetInARow) {
  Race(1, 4, {.timeWin = {10, 20}, .timeLose = 5, .winRate = {50}});
  const auto& steps = handle.Bots()[0].botJourneys;
  ASSERT_GE(steps.size(), 4u);
  // A loss takes a rival back to nothing, so the drawn race must finish with four wins in a row,
  // however many steps came before them.
  for (size_t k = steps.size() - 4; k < steps.size(); ++k) EXPECT_TRUE(steps[k].isWin);
  for (size_t k = 1; k < steps.size(); ++k) EXPECT_GT(steps[k].time, steps[k - 1].time);
}

TEST_F(DRDataTest, RivalsPlayAsTheirTimesPassAndALossShowsTheFall) {
  Race(1, 3, {.timeWin = {60, 61}, .timeLose = 30, .winRate = {100}});
  // A fixed journey replaces the drawn one, so the test knows exactly when each step is due.
  Rival(0).botJourneys = {{true, Now() + 10}, {true, Now() + 20}, {false, Now() + 30}};
  Apply(3);
  EXPECT_EQ(updates, 0) << "nothing was due";
  // At 25 s the wins of 10 and 20 s are due and are applied together, giving a score and a cached
  // change of 2.
  clock.JumpWallClock(25);
  Apply(3);
  EXPECT_EQ(Rival(0).score, 2);
  EXPECT_EQ(handle.ScoreBotCache(), std::vector<int>{2});
  handle.ClaimScoreBotPopupCache();
  clock.JumpWallClock(10);
  Apply(3);
  // The loss at 30 s drops the score from 2 to 0 and caches -2. GetScoreBot still gives 2, the
  // score before the change not yet shown: 0 - (-2).
  EXPECT_EQ(Rival(0).score, 0);
  EXPECT_EQ(handle.ScoreBotCache(), std::vector<int>{-2});
  EXPECT_EQ(handle.GetScoreBot(0), 2);
  EXPECT_EQ(updates, 2);
}

TEST_F(DRDataTest, ADayAwayDecidesTheRaceInOnePassAndTheLastWinnerLeads) {
  Race(3, 2, {.timeWin = {60, 61}, .timeLose = 30, .winRate = {100, 100, 100}});
  // After a day each drawn step is due, so a single call must finish all three races and not stop
  // at the first winner.
  clock.JumpWallClock(86400);
  Apply(2);
  EXPECT_TRUE(handle.Data().isBWin);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Rival(i).score, 2);
  EXPECT_EQ(handle.GetUserTop(), 2);
  // The points are still added and exceed the target of 2, but a race already won by a rival
  // cannot be won by the player.
  handle.AddScore(5, 2);
  EXPECT_EQ(handle.Data().score, 5);
  EXPECT_FALSE(handle.Data().isPWin) << "the player won a race that a rival had won";
}

TEST_F(DRDataTest, TheStandingsFavourThePlayerUntilARivalHasWon) {
  Race(2, 3, {.timeWin = {60, 61}, .timeLose = 30, .winRate = {100, 100}});
  handle.RuntimeValue().score = 2;
  Rival(0).score = 2;
  Rival(1).score = 1;
  const auto ids = [&] {
    std::vector<int> ids;
    for (const RankPlayer& rank : handle.GetRanksPlayer()) ids.push_back(rank.id);
    return ids;
  };
  // The id -1 is the player, who is listed before rival 0 although both have 2.
  EXPECT_EQ(ids(), (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(handle.GetUserTop(), -1);
  Rival(1).score = 3;
  // Once a rival has won, the same tie at 2 goes the other way and the player comes after rival 0.
  handle.RuntimeValue().isBWin = true;
  EXPECT_EQ(ids(), (std::vector<int>{1, 0, -1}));
}

TEST_F(DRDataTest, AMissingRivalCacheReadsAsZerosAndAnActivationKeepsWhatLasts) {
  Race(3, 3, {.timeWin = {60, 61}, .timeLose = 30, .winRate = {100, 100, 100}});
  // The cache lies under its own key and can be lost apart from the rivals, so it is read as one
  // zero for each rival of the race.
  Preferences().DeleteKey("DuckRace_ScoreBotPopupCache");
  EXPECT_EQ(handle.ScoreBotCache(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(handle.GetScoreBot(2), 0);
  handle.ResetScore();
  EXPECT_EQ(handle.ScorePopupCache(), 0) << "a loss of nothing replaced the popup's fall";

  // The tutorial and first-join flags last into the next event, while the rivals go and the stage
  // returns to 1.
  handle.RuntimeValue().isTutorial = false;
  handle.EndEvent();
  EXPECT_FALSE(handle.Data().isFirstJoin);
  handle.ConfirmEventFinished();
  handle.ActiveEvent(DateTime::UtcNow().AddDays(2));
  EXPECT_FALSE(handle.HasBots());
  EXPECT_FALSE(handle.Data().isTutorial);
  EXPECT_FALSE(handle.Data().isFirstJoin);
  EXPECT_EQ(handle.Data().raceStage, 1);
}

// Stages 1 to 3 ask for 2, 3 and 4 wins. Outside them the lookups return null, which the manager
// has to take as no such stage.
struct Stages final : Object, IDRConfig {
  const std::vector<DRStage>& GetStages() const override { return stages; }
  const std::vector<DRStage>& GetStagesLives() const override { return stages; }
  const int* GetNumBotStage(int stage) const override {
    return stage >= 1 && stage <= 3 ? &rivals : nullptr;
  }
  const DRBotConfig* GetBotInStage(int stage, int, bool) const override {
    return stage >= 1 && stage <= 3 ? &timing : nullptr;
  }

  std::vector<DRStage> stages{{1, 2, {GameRewardFactory::CreateCoinRewardData(50)}},
                              {2, 3, {GameRewardFactory::CreateCoinRewardData(80)}},
                              {3, 4, {GameRewardFactory::CreateCoinRewardData(120)}}};
  int rivals = 2;
  // At 3000 s or more for a level, no rival plays during a test unless the clock is moved on
  // purpose.
  DRBotConfig timing{.timeWin = {3000, 3001}, .timeLose = 600, .winRate = {100, 100}};
};

// The engine's clock starts on Saturday 2026-03-07; the race's window opens on Monday.
class DRManagerTest : public EngineTest {
 protected:
  DRManagerTest() {
    remote.prefKey = "scriptable_dr";
    DRRemoteConfig on;
    on.IsEnable = true;
    remote.SetValue(on);
    Services::Set<IUpdateListenerService>(ticks);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<IDRConfig>(stages);
    Services::Set<ScriptableDR>(remote);
    // Two days on from Saturday it is Monday and the window is open. The jump has to come before
    // Start, which checks it.
    clock.JumpWallClock(2 * 86400);
  }
  DRManager& Start() {
    DRManager& race = *Instantiate(Scenes::KeepAlive(), "DuckRace", [](Node& node) {
                         node.Add<DRManager>();
                       }).Get<DRManager>();
    Step();
    return race;
  }

  Ticks ticks;
  Levels levels;
  Stages stages;
  ScriptableDR remote;
};

TEST_F(DRManagerTest, ARaceIsWonByWinsInARowAndTheNextStageFollows) {
  DRManager& race = Start();
  ASSERT_TRUE(race.IsActive());
  EXPECT_EQ(race.NextStage(), 1);
  levels.IncreaseLevel();
  EXPECT_EQ(race.Score(), 0) << "a win counted before any race";
  race.StartRaceStage(race.NextStage());
  // Stage 1 needs two wins, so the second one wins the race. Its reward counts as missing until
  // OnConfirmStage, and a further win ends only the first-win state.
  levels.IncreaseLevel();
  levels.IncreaseLevel();
  EXPECT_TRUE(race.IsPWin());
  EXPECT_TRUE(race.IsFirstWin());
  EXPECT_EQ(race.GetRewardsMissing().size(), 1u);
  levels.IncreaseLevel();
  EXPECT_FALSE(race.IsFirstWin());
  race.OnConfirmStage();
  EXPECT_TRUE(race.GetRewardsMissing().empty());
  EXPECT_EQ(race.NextStage(), 2);

  // Stage 3 is the last one, so the stage to play after it is 1 again.
  race.StartRaceStage(3);
  EXPECT_TRUE(race.IsOutStage());
  EXPECT_EQ(race.NextStage(), 1);
  race.StartRaceStage(7);
  EXPECT_EQ(race.CurrentStage(), 3) << "a stage outside the tables started";
  race.OnAddScore(1);
  // The loss takes the whole row of wins, here one, and leaves the popup a fall of -1 to show.
  race.OnLevelLose();
  EXPECT_EQ(race.Score(), 0);
  EXPECT_EQ(race.ScorePopupCache(), -1);
}

TEST_F(DRManagerTest, RivalsAreLookedAtEveryThirtyOneTicksAndAtOnceAfterAnAbsence) {
  DRManager& race = Start();
  race.StartRaceStage(1);
  int looks = 0;
  race.RegisterOnUpdateBots(owner, [&] { ++looks; });
  ticks.Tick();
  EXPECT_EQ(looks, 0) << "no rival had played yet";
  clock.JumpWallClock(3001);
  // The first tick above already looked, so thirty more are still too few and the thirty-first
  // looks again.
  for (int i = 0; i < 30; ++i) ticks.Tick();
  EXPECT_EQ(looks, 0) << "looked before thirty-one ticks";
  ticks.Tick();
  EXPECT_EQ(looks, 1);
  clock.JumpWallClock(3001);
  // The resume notice makes the next tick look without waiting for the count.
  ticks.Resume(45);
  ticks.Tick();
  EXPECT_EQ(looks, 2) << "did not look at once after an absence";
  // 6002 s have passed. A rival at 3000 s a level has two wins and one slowed by up to 359 s has
  // one, so the sum is at least 3.
  EXPECT_GE(race.Bots()[0].score + race.Bots()[1].score, 3);
}

TEST_F(DRManagerTest, TheStartPopupIsForcedFirstAndOnTheFifthCount) {
  DRManager& race = Start();
  EXPECT_TRUE(race.ForceShowStartEvent());
  // This call marks the popup as shown and starts a new count. Four level wins are not enough to
  // force it again; the fifth is.
  race.UpEventStartWaitTimes();
  EXPECT_FALSE(race.ForceShowStartEvent());
  for (int i = 0; i < 4; ++i) levels.IncreaseLevel();
  EXPECT_FALSE(race.ForceShowStartEvent());
  levels.IncreaseLevel();
  EXPECT_TRUE(race.ForceShowStartEvent());
  race.UpEventStartWaitTimes();
  EXPECT_FALSE(race.ForceShowStartEvent());
  EXPECT_EQ(race.GetNameUser(), "You");
}

TEST_F(DRManagerTest, TheTeaserShowsFromLevelTwentyOne) {
  // The race is switched off here, because the teaser is for a player who has no active race. It
  // shows at level 21 and is gone by 26.
  remote.SetValue(DRRemoteConfig{});
  const DRManager& race = Start();
  ASSERT_FALSE(race.IsActive());
  for (const auto& [level, shows] : {std::pair{20, false}, {21, true}, {26, false}}) {
    levels.level = level;
    EXPECT_EQ(race.IsCanShowButton(), shows) << level;
  }
}

}  // namespace
}  // namespace boltara::DuckRace
