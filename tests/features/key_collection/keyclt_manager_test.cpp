/*
 * Checks the key event from the counter inside a level to the score, the steps and their rewards.
 * The fixture registers fake ticks, levels and tables before it adds the manager and the collector
 * to a node that outlives scenes. Keys gathered in a level wait in the collector and reach the
 * manager's score when the level number goes up. Time passes by moving the wall clock, which the
 * manager notices on a tick.
 */
#include "features/key_collection/keyclt_manager.h"
#include "contracts/game_events.h"
#include "contracts/key_collection.h"
#include "engine/scene/scenes.h"
#include "features/key_collection/key_collector.h"
#include "features/key_collection/keyclt_config.h"
#include "features/live_events/fake_services.h"
#include "framework/events/event_bus.h"
#include "support/engine_test.h"

namespace boltara::KeyCollection {
namespace {

using testing_events::Levels;
using testing_events::Ticks;

GameRewardData Coins(int amount) { return {.type = ERewardType::COIN, .amount = amount}; }

// Both getters return the same list by reference, so a change to the steps shows up in a running
// manager.
struct Tables final : Object, IKeyCLTConfig {
  const std::vector<KeyCLTMileStone>& GetMileStones() const override { return steps; }
  const std::vector<KeyCLTMileStone>& GetMileStonesScriptLive() const override { return steps; }
  std::vector<KeyCLTMileStone> steps;
};

// The engine's clock starts on a Saturday, inside the week's window, which ends on Monday at 0.
class KeyCLTTest : public EngineTest {
 protected:
  KeyCLTTest() {
    remote.prefKey = ScriptableKeyCLT::FILE_NAME;
    remote.ParseValue(R"({"IsEnable": true})");
    // Each step states its own need; the running sums are 10, 25 and 45. Level 20 is above the
    // unlock level of 16.
    tables.steps = {{1, 10, {Coins(50)}}, {2, 15, {Coins(100)}}, {3, 20, {Coins(10)}}};
    levels.level = 20;
    Services::Set<IUpdateListenerService>(ticks);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<IKeyCLTConfig>(tables);
    Services::Set<ScriptableKeyCLT>(remote);
  }

  // Each call adds a new node and registers its components as the services, so a test may start
  // the event again. The frame at the end lets both components begin before they are used.
  KeyCLTManager& Start() {
    Node& node = Scenes::KeepAlive().AddChild("KeyCLT");
    auto& manager = Services::Set<IKeyCLTService>(node.Add<KeyCLTManager>());
    Services::Set<IKeyCollectorGameBridge>(node.Add<KeyCollector>());
    Step();
    return manager;
  }
  static IKeyCollectorGameBridge& Counter() { return IKeyCollectorGameBridge::Service(); }
  // The order matters: the prepare event clears the counter, so keys must come after it, and the
  // level increase is what carries them into the score.
  void WinWith(int keys) {
    EventBus<LevelPrepareEvent>::Raise({levels.level});
    Counter().CollectKey(keys);
    levels.IncreaseLevel();
  }

  Ticks ticks;
  Levels levels;
  Tables tables;
  ScriptableKeyCLT remote;
};

TEST_F(KeyCLTTest, AScoreReachesTheStepsOfItsRunningSums) {
  const KeyCLTManager& service = Start();
  // A score of 12 has passed the first step's 10 and stands at 2 of 15. From 45 on the track is
  // done: the index is then 25, which is no position in the list, and the range is 0 of 0.
  const struct {
    int score, index, start, end;
  } cases[] = {{0, 0, 0, 10},   {9, 0, 9, 10},  {10, 1, 0, 15}, {12, 1, 2, 15},
               {24, 1, 14, 15}, {25, 2, 0, 20}, {45, 25, 0, 0}, {90, 25, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(service.GetLevelByScore(c.score), c.index);
    EXPECT_EQ(service.CalcScoreAtLevel(c.score), std::make_pair(c.start, c.end));
  }
  tables.steps.clear();
  EXPECT_TRUE(service.IsFinishEvent()) << "an empty track is finished from its start";
  EXPECT_FALSE(service.CanCreateKey());
}

TEST_F(KeyCLTTest, AWonLevelBringsItsKeysHomeUntilTheLastStep) {
  KeyCLTManager& service = Start();
  ASSERT_TRUE(service.IsActive());
  EXPECT_TRUE(service.IsStartEvent());
  WinWith(12);
  EXPECT_EQ(service.Score(), 12);
  EXPECT_EQ(service.ScoreButtonCache(), 12);
  EXPECT_EQ(Counter().KeyCountThisLevel(), 0);
  EXPECT_EQ(service.GetLevelCurrent(), 1);

  // 12 + 40 = 52 passes the last sum of 45, and the surplus stays in the score.
  WinWith(40);
  EXPECT_TRUE(service.IsFinishEvent());
  EXPECT_FALSE(Counter().IsActive()) << "a finished run still asks for keys";
  Counter().CollectKey(3);
  levels.IncreaseLevel();
  EXPECT_EQ(service.Score(), 52) << "a finished run took more keys";
}

TEST_F(KeyCLTTest, TheCounterNeverGoesBelowNothingAndIsClearedBeforeEachLevel) {
  Start();
  Counter().CollectKey(4);
  // 4 - 9 would be -5; the count stops at 0.
  Counter().CollectKey(-9);
  EXPECT_EQ(Counter().KeyCountThisLevel(), 0);
  Counter().SetKeyCount(-3);
  EXPECT_EQ(Counter().KeyCountThisLevel(), 0);
  Counter().SetKeyCount(4);
  EXPECT_TRUE(Counter().CanWarning());
  // Losing a level forfeits its keys.
  Counter().Lost();
  EXPECT_EQ(Counter().KeyCountThisLevel(), 0);
  // Leaves two keys over, which the next prepare event must clear.
  Counter().SetKeyCount(2);
  EventBus<LevelPrepareEvent>::Raise({20});
  EXPECT_EQ(Counter().KeyCountThisLevel(), 0);
}

TEST_F(KeyCLTTest, UnclaimedStepsAreFoundAndPaidTogetherWithOneOfAKindApart) {
  // The first four steps need one key each, so four keys reach exactly those and the fifth stays
  // out of reach at a sum of 14.
  tables.steps = {{1, 1, {Coins(50)}},
                  {2, 1, {Coins(100), {.type = ERewardType::AVATAR, .amount = 3}}},
                  {3, 1, {Coins(5), {.type = ERewardType::AVATAR, .amount = 4}}},
                  {4, 1, {Coins(1)}},
                  {5, 10, {Coins(7)}}};
  KeyCLTManager& service = Start();
  WinWith(4);
  service.OnClaimReward(1);
  service.OnClaimReward(3);
  // The repeated claim must not move the index on.
  service.OnClaimReward(3);
  EXPECT_EQ(service.GetIndexReward(), 3);
  // Steps 2 and 4 are unpaid: their coins merge into 100 + 1, while the avatar keeps its own
  // entry, where 3 is not a quantity to sum. Step 3's avatar is already claimed and missing.
  const std::vector<GameRewardData> expected{Coins(101),
                                             {.type = ERewardType::AVATAR, .amount = 3}};
  EXPECT_EQ(service.GetRwsForgotten(), expected);

  service.ClaimAllRw();
  EXPECT_FALSE(service.HasRwsForgotten());
  EXPECT_EQ(service.GetIndexReward(), 4) << "with every reached step paid";
  EXPECT_TRUE(service.GetRwsForgotten().empty());
}

TEST_F(KeyCLTTest, AnEndedRunIsConfirmedAndTheNextStartsAfreshAtOnce) {
  KeyCLTManager& service = Start();
  // Score, start notice and claim are all set first, so that each reset checked below has
  // something to clear.
  WinWith(12);
  service.OnPassStartEvent();
  service.OnClaimReward(1);
  int ends = 0, starts = 0;
  service.RegisterOnEnd(owner, [&] { ++ends; });
  service.RegisterOnStart(owner, [&] { ++starts; });

  // From Saturday to Monday, past the end at midnight. One tick then both ends the old run and
  // starts the next.
  clock.JumpWallClock(2 * 86400);
  ticks.Tick();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 1);
  ASSERT_TRUE(service.IsActive());
  EXPECT_EQ(service.Score(), 0);
  EXPECT_EQ(service.ScoreButtonCache(), 0);
  EXPECT_TRUE(service.IsStartEvent());
  EXPECT_FALSE(service.IsCollectedRw(1));
  // It is now Monday at 10:00, so 14 hours of this day and six whole days remain.
  EXPECT_NEAR(service.GetTimeRemain(), 6 * 86400 + 14 * 3600, 2) << "to the next Monday at 0";
}

// Remote texts that nobody meant leave the event as it was; an empty window list starts nothing.
TEST_F(KeyCLTTest, ANullRemoteKeepsTheRecordAndNoWindowsStartNoRun) {
  remote.ParseValue("null");
  // The value set by the fixture survives, as do the default level and windows.
  EXPECT_TRUE(remote.Value().IsEnable);
  EXPECT_EQ(remote.Value().LevelUnlock, 16);
  EXPECT_EQ(remote.Value().ScheduleEvents.size(), 4u);
  EXPECT_EQ(Logged("stays as it was"), 1);

  // The event is on and the level high enough, so the empty list is what holds the run back.
  remote.ParseValue(R"({"IsEnable": true, "ScheduleEvents": []})");
  KeyCLTManager& service = Start();
  levels.IncreaseLevel();
  EXPECT_FALSE(service.IsActive());
  EXPECT_FALSE(service.IsInTimeEvent());
  EXPECT_FALSE(service.IsCanShowButton());
}

TEST_F(KeyCLTTest, TheButtonTeasesFromLevel12UntilTheUnlockLevel) {
  remote.ParseValue(R"({"IsEnable": false})");
  const struct {
    int level;
    bool shown, unlocked;
  } cases[] = {{11, false, false}, {12, true, false}, {15, true, false}, {16, false, true}};
  // At 16 the tease is over, and with the event off no run shows the button either.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    levels.level = c.level;
    const KeyCLTManager& service = Start();
    EXPECT_EQ(service.IsCanShowButton(), c.shown);
    EXPECT_EQ(service.IsUnlockEvent(), c.unlocked);
    EXPECT_FALSE(service.IsActive()) << "a switched-off event started";
  }
}

}  // namespace
}  // namespace boltara::KeyCollection
