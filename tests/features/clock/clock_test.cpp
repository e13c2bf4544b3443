/*
 * Checks the day and week notices, the session counts and the update service against a clock that
 * the tests move by hand. Wall-clock jumps and played time are separate: a jump changes the date,
 * and Wait then runs the engine so that the periodic checks can notice it. The stored day and
 * session count must be in the preferences before the detector starts. The last test repeats the
 * measurements across the hour that clocks repeat in autumn.
 */
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "features/clock/session_stat.h"
#include "features/clock/time_detector.h"
#include "features/clock/update_listeners_mgr.h"
#include "platform/journal.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace boltara {
namespace {

class ClockTest : public EngineTest {
 protected:
  // The wait is just over a second, so that a check made once a second comes round after the jump.
  void Jump(TimeSpan span) {
    clock.JumpWallClock(span.TotalSeconds());
    Wait(1.05);
  }
  void JumpTo(DateTime local) { Jump(local - DateTime::LocalNow()); }
};

TEST_F(ClockTest, WeeksBeginOnMondaysAndOnNewYearsDay) {
  TimeDetector::Start();
  int days = 0, weeks = 0;
  TimeDetector::NewDay().Subscribe(owner, [&] { ++days; });
  TimeDetector::NewWeek().Subscribe(owner, [&] { ++weeks; });
  // The counts are running totals. Nine months skipped at once still add one day and one week.
  // Going back from January 4 to 3 counts a week, since the number changes from 2 to 1, but no
  // day, and returning to the 4th adds no day either, as that date was already counted.
  const struct {
    DateTime date;
    int week, weeks, days;
  } steps[] = {{{2026, 3, 8}, 10, 0, 1},  {{2026, 3, 9}, 11, 1, 2}, {{2026, 12, 31}, 53, 2, 3},
               {{2027, 1, 1}, 1, 3, 4},   {{2027, 1, 4}, 2, 4, 5},  {{2027, 1, 3}, 1, 5, 5},
               {{2027, 1, 4, 9}, 2, 6, 5}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.date.ToIso());
    JumpTo(step.date.AddSeconds(1));
    EXPECT_EQ(TimeDetector::CurrentWeek(), step.week);
    EXPECT_EQ(weeks, step.weeks);
    EXPECT_EQ(days, step.days);
  }
}

TEST_F(ClockTest, SessionsAreCountedByStartAndByHalfHour) {
  // With today stored as the last checked day, Start sees no new day, so the stored count goes on
  // from 3 to 4 instead of starting over.
  PrefsDateTime("time_detector_last_checked_day").SetValue(DateTime::LocalNow().Date());
  PrefsInt("session_in_day").SetValue(3);
  TimeDetector::Start();
  const auto& stat = Scenes::KeepAlive().Add<SessionStat>();
  Step();
  EXPECT_FALSE(TimeDetector::IsNewDay());
  EXPECT_EQ(PrefsInt("session_in_day").Value(), 4);

  Jump(TimeSpan::FromMinutes(29));
  EXPECT_EQ(stat.SessionCount(), 1);
  // 29 minutes stay within the first session; the jump to 31 passes the half hour and opens the
  // second.
  Jump(TimeSpan::FromMinutes(2));
  EXPECT_EQ(stat.SessionCount(), 2);
  EXPECT_EQ(stat.TimeInSession().Minutes(), 31);

  Jump(TimeSpan::FromDays(1));
  EXPECT_EQ(PrefsInt("session_in_day").Value(), 1);
}

TEST_F(ClockTest, UpdateListenersFollowGameTimeAndHearOfAbsences) {
  auto& service = Scenes::KeepAlive().Add<UpdateListenersMgr>();
  int ticks = 0, reports = 0;
  float away = -1;
  service.RegisterOnUpdate(owner, [&](float) { ++ticks; });
  service.RegisterOnPause(owner, [&](bool, float seconds) { away = seconds; });
  // This listener throws on the pause and again on the resume, giving the two journal reports, and
  // must not keep the other listener from its seconds.
  service.RegisterOnPause(owner, [](bool, float) { throw std::runtime_error("listener"); });
  Platform::Get().journal->onEntry.Subscribe(owner, [&](const Json&) { ++reports; });

  Wait(3.5);
  // Ticks follow scaled time: 3.5 s give three, and three more seconds at scale 0 give none.
  Time::SetScale(0);
  Wait(3);
  EXPECT_EQ(ticks, 3);

  engine->SetPaused(true);
  clock.JumpWallClock(330);
  engine->SetPaused(false);
  EXPECT_FLOAT_EQ(away, 330);
  EXPECT_EQ(reports, 2);
}

// An hour that the clocks repeat is an hour of play and an hour away, not none.
TEST_F(ClockTest, SessionsAndAbsencesAreMeasuredBetweenInstantsWhenTheClocksGoBack) {
  const std::pair<const char*, DateTime> changes[] = {
      {"Pacific/Auckland", {2027, 4, 3, 14, 0, 0, DateTimeKind::Utc}},
      {"America/Los_Angeles", {2027, 11, 7, 9, 0, 0, DateTimeKind::Utc}}};
  for (const auto& [zone, change] : changes) {
    const TimeZoneForTest living(zone);
    // Half an hour before the change plus an hour away shows the same local time again, in Los
    // Angeles 01:30 both times. A difference of local times would be 0, not 3600.
    clock.SetUtcTicks(change.AddMinutes(-30).Ticks());
    auto& stat = Scenes::KeepAlive().Add<SessionStat>();
    auto& updates = Scenes::KeepAlive().Add<UpdateListenersMgr>();
    float away = -1;
    updates.RegisterOnPause(owner, [&](bool, float seconds) { away = seconds; });
    Step();

    engine->SetPaused(true);
    clock.JumpWallClock(3600);
    engine->SetPaused(false);
    EXPECT_FLOAT_EQ(away, 3600) << zone;
    EXPECT_NEAR(stat.TimeInSession().TotalMinutes(), 60, 0.1) << zone;
    stat.Destroy();
    updates.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace boltara
