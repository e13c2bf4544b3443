/*
 * Checks the running of a live event over time: the countdown that decides when to look at the
 * clock, the remote settings, the service that starts and ends runs, and the cache of points not
 * yet shown. A small event made for the test counts level changes, activations and ends. The
 * service starts a run when it begins or on a level change, and ends it on a tick. The run's
 * record lives in the preferences, so a new service can take over the run of a destroyed one.
 */
#include <climits>
#include <cstdint>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "features/live_events/display_cache.h"
#include "features/live_events/event_countdown.h"
#include "features/live_events/event_remote_holder.h"
#include "features/live_events/fake_services.h"
#include "features/live_events/live_event_service.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using testing_events::Levels;
using testing_events::Ticks;

TEST(EventCountdownCadence, LooksMoreOftenAsTheEndComesNearer) {
  // Above 90000 seconds the countdown looks every 3600 ticks, above 3660 every 60, and otherwise
  // on every tick. The values stand on both sides of each limit.
  const struct {
    int secondsLeft;
    int ticksToNextLook;
  } cases[] = {{90001, 3600}, {90000, 60}, {3661, 60}, {3660, 1}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    Object owner;
    Ticks ticks;
    EventCountdown countdown;
    int looks = 0;
    countdown.onUpdateTime.Subscribe(owner, [&](int) { ++looks; });
    // The time left is constant, so the interval between looks stays the same during a case.
    countdown.Start(ticks, [&] { return c.secondsLeft; });
    ticks.Tick();
    ASSERT_EQ(looks, 1) << "the first tick did not look";
    // One tick fewer than the interval, so the tick after the loop is the one that must look.
    for (int i = 1; i < c.ticksToNextLook; ++i) ticks.Tick();
    EXPECT_EQ(looks, 1);
    ticks.Tick();
    EXPECT_EQ(looks, 2);
  }
}

TEST(EventCountdownCadence, EndsOnTheLookThatFindsNoTimeAndLooksAtOnceAfterAnAbsence) {
  Object owner;
  Ticks ticks;
  EventCountdown countdown;
  // 93600 seconds are in the hourly range, so without the resume the next look would be 3600 ticks
  // away.
  int secondsLeft = 26 * 3600, ends = 0;
  std::vector<int> looked;
  countdown.onUpdateTime.Subscribe(owner, [&](int seconds) { looked.push_back(seconds); });
  countdown.onEnd.Subscribe(owner, [&] { ++ends; });
  countdown.Start(ticks, [&] { return secondsLeft; });
  ticks.Tick();
  secondsLeft = 0;
  ticks.Resume(2 * 3600);
  ticks.Tick();
  // The last look reports 0 before the countdown ends and lets go of the ticks.
  EXPECT_EQ(looked, (std::vector<int>{26 * 3600, 0}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ticks.HasListeners());
}

struct RaceRemote : EventRemoteConfig {
  // Off, from level 26, in four windows: what a remote text does not mention keeps these values.
  RaceRemote() : EventRemoteConfig{false, 26, {{0, 3}, {7, 10}, {14, 17}, {21, 24}}} {}
};
BOOST_DESCRIBE_STRUCT(RaceRemote, (EventRemoteConfig), ())

using EventHolderTest = EngineTest;

TEST_F(EventHolderTest, AnUnreadableRemoteTextLeavesTheRecordAsItWas) {
  ScriptableEvent<RaceRemote> holder;
  holder.prefKey = "scriptable_race";
  holder.ParseValue(R"({"IsEnable": true})");
  EXPECT_TRUE(holder.Value().IsEnable);
  EXPECT_EQ(holder.Value().LevelUnlock, 26) << "a missing member lost its default";
  EXPECT_EQ(holder.Value().ScheduleEvents.size(), 4u);
  // Valid JSON that is no object, a member of the wrong type and broken text: none may change the
  // record, not even in part.
  for (const char* garbage : {"null", "[1]", "{\"IsEnable\": \"maybe\"}", "{", "7"}) {
    holder.ParseValue(garbage);
    EXPECT_TRUE(holder.Value().IsEnable) << garbage;
  }
  EXPECT_EQ(Logged("stays as it was"), 5);
}

struct RaceRecord : EventData {
  int score = 0;
};
BOOST_DESCRIBE_STRUCT(RaceRecord, (EventData), (score))

class RaceHandle final : public GameEventBase<RaceRecord> {
 public:
  RaceHandle() : GameEventBase("TestRace", {{0, 3}, {7, 10}, {14, 17}, {21, 24}}) {}
};

// The least event on the kit: it counts wins.
class Race final : public LiveEventService {
 public:
  bool IsCanShowButton() const override { return IsActive(); }
  // Opens the protected start of the cycle to the tests, as the using-declaration does for the
  // check.
  void Begin(Ticks& ticks, Levels& levels) { StartCycle(handle, ticks, levels); }
  using LiveEventService::CheckActive;

  RaceHandle handle;
  RaceRemote remote;
  int activations = 0, ends = 0;

 protected:
  const EventRemoteConfig& Remote() const override { return remote; }
  std::string LiveOpsName() const override { return "test_race"; }
  void OnActivated() override { ++activations; }
  // Counts changes during a run; the change that starts one is not among them.
  void OnLevelChangedWhileActive(int) override { ++handle.RuntimeValue().score; }
  void OnEnded() override { ++ends; }
};

class LiveEventCycleTest : public EngineTest {
 protected:
  Race& StartRace(bool enabled = true) {
    Race& race = Scenes::KeepAlive().AddChild("Race").Add<Race>();
    // Must be set before Begin(), which may start a run at once.
    race.remote.IsEnable = enabled;
    race.Begin(ticks, levels);
    return race;
  }
  // Lands on midnight exactly, so the time left can be checked without a tolerance.
  void ToNextDay() {
    clock.JumpWallClock((DateTime::UtcNow().Date().AddDays(1) - DateTime::UtcNow()).TotalSeconds());
  }

  Ticks ticks;
  Levels levels;
};

// The engine's clock starts on day 5 of the cycle, between two windows.
TEST_F(LiveEventCycleTest, AWindowThatOpensMeanwhileWaitsForALevelChange) {
  Race& race = StartRace();
  EXPECT_FALSE(race.IsActive());
  // Two midnights on from day 5 is the start of day 7, when the second window opens.
  ToNextDay();
  ToNextDay();
  ticks.Tick();
  EXPECT_FALSE(race.IsActive()) << "the idle event looked at the clock";

  levels.SetLevel(31);
  ASSERT_TRUE(race.IsActive());
  EXPECT_EQ(race.activations, 1);
  EXPECT_EQ(race.handle.RuntimeValue().score, 0) << "the level that started the run counted";
  levels.SetLevel(32);
  EXPECT_EQ(race.handle.RuntimeValue().score, 1);
  // From the start of day 7 to the end of day 10.
  EXPECT_EQ(race.GetTimeRemain(), 4 * 86400);
}

TEST_F(LiveEventCycleTest, ARunEndsWithItsWindowAndTheNextWaitsForTheConfirmation) {
  // Day 7, so the run starts with the service and no level change is needed.
  clock.JumpWallClock(2 * 86400);
  Race& race = StartRace();
  ASSERT_TRUE(race.IsActive());
  int heardEnd = 0;
  race.RegisterOnEnd(owner, [&] { ++heardEnd; });

  // Day 11, just past the window 7 to 10.
  clock.JumpWallClock(4 * 86400);
  ticks.Tick();
  EXPECT_FALSE(race.IsActive());
  EXPECT_EQ(heardEnd, 1);
  EXPECT_FALSE(ticks.HasListeners());

  // Day 14, inside the next window, with a level that is high enough: the unconfirmed end alone
  // blocks the run.
  clock.JumpWallClock(3 * 86400);
  levels.SetLevel(31);
  EXPECT_FALSE(race.IsActive()) << "a run started before the end was confirmed";
  race.handle.ConfirmEventFinished();
  race.CheckActive();
  EXPECT_TRUE(race.IsActive());
  EXPECT_EQ(race.activations, 2);
}

TEST_F(LiveEventCycleTest, ARunFoundAtTheStartGoesOnAndOneThatEndedMeanwhileEndsAtOnce) {
  clock.JumpWallClock(2 * 86400);
  // The service goes but its saved run stays for the next one to find.
  StartRace().GetNode().Destroy();
  Step();
  Race& resumed = StartRace(false);
  EXPECT_TRUE(resumed.IsActive()) << "a switched-off event dropped its running run";
  resumed.GetNode().Destroy();
  Step();

  // Day 17, a week after the run's end. The old run still counts as active until the first tick
  // looks at the clock, and its unconfirmed end then keeps a new run from starting in the open
  // window.
  clock.JumpWallClock(10 * 86400);
  Race& late = StartRace();
  EXPECT_TRUE(late.IsActive());
  ticks.Tick();
  EXPECT_FALSE(late.IsActive());
  EXPECT_EQ(late.ends, 1);
}

// A device's clock may stand far ahead; a run then still ends with its window.
TEST_F(LiveEventCycleTest, ARunAfter2038EndsWithItsWindow) {
  // Signed 32-bit seconds since 1970 run out in January 2038, so this date shows that the end is
  // not held in them.
  const DateTime far{2040, 3, 5, 10, 0, 0, DateTimeKind::Utc};
  clock.JumpWallClock((far - DateTime::UtcNow()).TotalSeconds());
  Race& race = StartRace();
  ASSERT_TRUE(race.IsActive());
  EXPECT_GT(race.handle.EndDate(), far);
  EXPECT_GT(race.GetTimeRemain(), 0);
  EXPECT_LE(race.GetTimeRemain(), 4 * 86400);
}

// A damaged record's end may lie past either end of the calendar; it reads as that end.
TEST_F(LiveEventCycleTest, AStoredEndOutsideTheCalendarReadsAsItsEnd) {
  const struct {
    std::int64_t stored;
    DateTime read;
    // The latest date leaves the run going; the earliest is long past, so the first tick ends it.
    bool runs;
  } cases[] = {{INT64_MAX, DateTime::MaxValue().Date(), true}, {INT64_MIN, DateTime(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Written before the service starts, under the name its handle reads.
    Preferences().SetString(
        "TestRace",
        fmt::format(R"({{"isActive": true, "isNConfirmedCompleted": true, "endDate": {}}})",
                    c.stored));
    Race& race = StartRace();
    ticks.Tick();
    EXPECT_EQ(race.handle.EndDate().Date(), c.read);
    EXPECT_EQ(race.IsActive(), c.runs);
    // Removed before the next case, so that one service at a time works on the record.
    race.GetNode().Destroy();
    Step();
  }
}

TEST_F(LiveEventCycleTest, ASwitchedOffEventNeverStarts) {
  clock.JumpWallClock(2 * 86400);
  const Race& race = StartRace(false);
  // Day and level would both allow a run; the switch alone prevents it.
  levels.SetLevel(40);
  EXPECT_FALSE(race.IsActive());
}

TEST_F(EventHolderTest, ADisplayCacheKeepsWhatItsViewerHasNotShown) {
  DisplayCache cache("TestRace", DisplayCache::kButton);
  cache.Add(2);
  cache.Add(3);
  // 2 + 3 = 5 points have not been shown, so of a total of 9 the viewer still displays 4.
  EXPECT_EQ(cache.Shown(9), 4);
  EXPECT_EQ(Preferences().GetString("TestRace_ScoreButtonCache"), "5");
  cache.Claim();
  // A fresh cache reads 0, so the claim was saved and not just forgotten in memory.
  EXPECT_EQ(DisplayCache("TestRace", DisplayCache::kButton).Value(), 0);
}

}  // namespace
}  // namespace boltara
