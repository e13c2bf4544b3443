/*
 * Checks the calendar that turns a list of day ranges into real dates, and the event base that
 * starts, saves and ends runs by it. The calendar repeats every 28 days, and its functions take
 * the time as an argument. The event base reads the clock, so its tests move the wall clock to a
 * day of the cycle first. A run that has ended must be confirmed before the next can start.
 */
#include "features/live_events/event_calendar.h"
#include "features/live_events/game_event_base.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

// First and last day of each window, both included, counted from 0 within a cycle.
const EventSchedule kRaceWindows{{0, 3}, {7, 10}, {14, 17}, {21, 24}};

// The day may be negative or beyond the cycle; it is simply added to the start.
DateTime CycleDay(int cycle, int day, double seconds = 0) {
  return EventCalendar::CycleStart()
      .AddDays(cycle * EventCalendar::kCycleDays + day)
      .AddSeconds(seconds);
}

TEST(EventCalendarTest, TheComingWindowIsTheOpenOneOrTheNext) {
  const struct {
    const char* what;
    DateTime now;
    EventSchedule windows;
    int startDay, endDay;  // From today.
  } cases[] = {
      {"between two windows", CycleDay(3, 5), kRaceWindows, 2, 6},
      {"after the cycle's last window", CycleDay(3, 25), kRaceWindows, 3, 7},
      {"the last second of a window", CycleDay(3, 3, 86399), kRaceWindows, -3, 1},
      {"the first second after it", CycleDay(3, 4), kRaceWindows, 3, 7},
      {"in a window that lasts a week", CycleDay(0, 9, 3600), {{0, 6}, {7, 13}}, -2, 5},
      {"before the calendar's first day", CycleDay(0, -3), kRaceWindows, 3, 7},
      {"an unordered list takes its first match", CycleDay(1, 1), {{14, 17}, {0, 3}}, 13, 17},
  };
  // A window that is open today starts in the past, hence the negative start days. In the
  // unordered list the window from day 14 wins over the open one because it stands first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto window = EventCalendar::Coming(c.windows, c.now);
    ASSERT_TRUE(window);
    const DateTime today = c.now.Date();
    EXPECT_EQ(window->start, today.AddDays(c.startDay));
    // The end is the midnight after the last day: on day 5 the window 7 to 10 starts in 2 days and
    // ends in 6.
    EXPECT_EQ(window->end, today.AddDays(c.endDay));
  }
  EXPECT_FALSE(EventCalendar::Coming({}, CycleDay(3, 1)));
  // Too large, reversed, starting before day 0 and ending after day 27: each is skipped, even -3
  // to 4, which would cover day 1.
  const EventSchedule spoilt{{2147483647, 2147483647}, {5, 2}, {-3, 4}, {20, 30}};
  EXPECT_FALSE(EventCalendar::Coming(spoilt, CycleDay(3, 1))) << "a window outside the cycle";
  const EventSchedule mixed{{-1, 2}, {7, 10}};
  EXPECT_EQ(EventCalendar::Coming(mixed, CycleDay(3, 1))->start, CycleDay(3, 7));
}

struct RaceData : EventData {
  int score = 0;
};
// Boost.Describe knows just what is listed, so the base has to be named for its members to be
// found through this type.
BOOST_DESCRIBE_STRUCT(RaceData, (EventData), (score))

class RaceHandle final : public GameEventBase<RaceData> {
 public:
  RaceHandle() : GameEventBase("TestRace", kRaceWindows) {}

  void ActiveEvent(DateTime end) override {
    // Zeroed before the base starts the run, so a new run does not begin with the old score.
    RuntimeValue().score = 0;
    GameEventBase::ActiveEvent(end);
  }
};

class GameEventTest : public EngineTest {
 protected:
  GameEventTest() { handle.Init(); }

  // Of the running cycle; the engine's clock starts on its day 5.
  void JumpToDay(int day, double seconds = 0) {
    // Whole cycles that have passed, by integer division; a day above 27 therefore leads into the
    // following cycle.
    const int cyclesPassed =
        (DateTime::UtcNow() - EventCalendar::CycleStart()).Days() / EventCalendar::kCycleDays;
    const DateTime cycle =
        EventCalendar::CycleStart().AddDays(cyclesPassed * EventCalendar::kCycleDays);
    // The difference may be negative, so this also goes back within the cycle.
    clock.JumpWallClock(
        (cycle.AddDays(day).AddSeconds(seconds) - DateTime::UtcNow()).TotalSeconds());
  }

  RaceHandle handle;
};

TEST_F(GameEventTest, ARunStartsInAWindowOnceTheLevelIsHighEnough) {
  JumpToDay(8, 3600);
  EXPECT_TRUE(handle.IsInTimeEvent());
  // One level short of the required 26.
  EXPECT_FALSE(handle.OnCheckActive(25, 26));
  handle.RuntimeValue().score = 7;
  ASSERT_TRUE(handle.OnCheckActive(26, 26));
  EXPECT_TRUE(handle.IsActive());
  EXPECT_TRUE(handle.IsNotConfirmedCompleted());
  EXPECT_EQ(handle.RuntimeValue().score, 0) << "the event's own reset did not run";
  // Day 8 lies in the window 7 to 10, which ends at the start of day 11.
  EXPECT_EQ(handle.EndDate(), DateTime::UtcNow().Date().AddDays(3));
  EXPECT_FALSE(handle.OnCheckActive(40, 26)) << "a second run started over the first";

  // A second handle under the same name reads what the first one saved.
  RaceHandle reloaded;
  reloaded.Init();
  EXPECT_TRUE(reloaded.IsActive()) << "the run was not saved";
}

TEST_F(GameEventTest, AnUnconfirmedEndBlocksEveryLaterWindow) {
  JumpToDay(1);
  ASSERT_TRUE(handle.OnCheckActive(30, 26));
  handle.EndEvent();
  EXPECT_FALSE(handle.IsActive());
  EXPECT_TRUE(handle.IsNotConfirmedCompleted());
  for (int day : {7, 14, 21, 28 + 2}) {
    JumpToDay(day);
    EXPECT_FALSE(handle.OnCheckActive(30, 26)) << "on day " << day;
  }
  // The clock is on day 2 of the next cycle, inside a window, so the missing confirmation was the
  // only obstacle.
  handle.ConfirmEventFinished();
  EXPECT_TRUE(handle.OnCheckActive(30, 26));
}

TEST_F(GameEventTest, AnEventConfirmedWhileRunningIsIdleOnceItEnds) {
  JumpToDay(2);
  ASSERT_TRUE(handle.OnCheckActive(30, 26));
  handle.ConfirmEventFinished();
  EXPECT_TRUE(handle.IsActive());
  handle.EndEvent();
  EXPECT_FALSE(handle.IsActive() || handle.IsNotConfirmedCompleted());
}

TEST_F(GameEventTest, NoRunStartsWithoutAWindowOrAWholeSecondOfIt) {
  JumpToDay(5);
  EXPECT_FALSE(handle.IsInTimeEvent());
  // From the start of day 5 to the start of day 7.
  EXPECT_EQ(handle.GetDurationStartEvent(), 2 * 86400);
  EXPECT_FALSE(handle.OnCheckActive(30, 26));

  // Half a second before the window's end. One second earlier, 1.5 seconds remain and a run may
  // start.
  JumpToDay(10, 86399.5);
  EXPECT_TRUE(handle.IsInTimeEvent());
  EXPECT_FALSE(handle.OnCheckActive(30, 26)) << "a run of half a second started";
  JumpToDay(10, 86398.5);
  EXPECT_TRUE(handle.OnCheckActive(30, 26));

  RaceHandle unscheduled;
  unscheduled.Init();
  unscheduled.SetScheduleEvents({});
  EXPECT_FALSE(unscheduled.IsInTimeEvent());
  EXPECT_FALSE(unscheduled.OnCheckActive(30, 26));
}

TEST_F(GameEventTest, AnUnreadableRecordIsIdle) {
  Preferences().SetString("TestRace", R"({"isActive": "yes"})");
  // A new handle, since the fixture's own was initialised before the bad text was stored.
  RaceHandle handle;
  handle.Init();
  EXPECT_FALSE(handle.IsActive());
  TakeErrors();
}

}  // namespace
}  // namespace boltara
