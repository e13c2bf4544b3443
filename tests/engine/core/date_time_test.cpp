#include "engine/core/date_time.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

// Five and a half hours behind UTC.
struct WesternClock : VirtualClock {
  WesternClock() : VirtualClock(DateTime(2026, 3, 7, 2).Ticks()) {}
  std::int64_t UtcOffset(std::int64_t) const override { return -330 * kTicksPerMinute; }
};

TEST(DateTime, KnowsTheCalendar) {
  const DateTime time(2024, 1, 31, 23, 59, 58);
  EXPECT_EQ(time.DayOfWeek(), Weekday::Wednesday);
  EXPECT_EQ(time.AddMonths(1).ToString("d MMMM yyyy HH:mm"), "29 February 2024 23:59");
  EXPECT_EQ(time.AddMonths(-1).DayOfYear(), 365);
  EXPECT_EQ(time.AddSeconds(2), DateTime(2024, 2, 1));
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

TEST(DateTime, TextKeepsTheKind) {
  const WesternClock clock;
  const Engine engine(clock, 1);
  EXPECT_EQ(DateTime::LocalNow().ToIso(), "2026-03-06T20:30:00-05:30");
  EXPECT_EQ(DateTime::ParseIso("2026-03-07T09:00:00+07:00"), DateTime::LocalNow());
  for (const char* text :
       {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z", "2026-03-06T20:30:00.05-05:30"}) {
    EXPECT_EQ(DateTime::ParseIso(text)->ToIso(), text);
  }
  for (const char* bad : {"", "2026-13-01", "2026-03-07T25:00:00", "2026-03-07T10:00:00Zx"}) {
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
  }
}

using ClockTest = EngineTest;

TEST_F(ClockTest, TheWallClockAndItsZoneAreSetApartFromGameTime) {
  clock.SetUtcOffset(9 * kTicksPerHour);
  clock.SetUtcTicks(DateTime(2026, 3, 31, 23, 30).Ticks());
  Wait(1);
  EXPECT_EQ(DateTime::UtcNow().ToIso(), "2026-03-31T23:30:01Z");
  EXPECT_EQ(DateTime::LocalNow().ToIso(), "2026-04-01T08:30:01+09:00");

  engine->SetPaused(true);
  clock.Advance(3600);
  engine->SetPaused(false);
  clock.SetUtcOffset(-5 * kTicksPerHour);
  Step();
  EXPECT_EQ(DateTime::LocalNow().ToString("yyyy-MM-dd HH:mm"), "2026-03-31 19:30");
  EXPECT_NEAR(Time::Now(), 1 + 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace boltara
