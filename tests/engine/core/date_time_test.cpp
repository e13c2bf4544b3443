/*
 * Checks calendar arithmetic, ISO text and time zones against clocks that the tests set by hand.
 * The static DateTime calls read the clock given to the engine, so an engine has to exist before
 * the current time is asked for.
 */
#include "engine/core/date_time.h"

#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace boltara {
namespace {

// Five and a half hours behind UTC.
struct WesternClock : VirtualClock {
  // 02:00 UTC less 330 minutes is 20:30 on the day before, so the zone changes the date too.
  WesternClock() : VirtualClock(DateTime(2026, 3, 7, 2).Ticks()) {}
  std::int64_t UtcOffset(std::int64_t) const override { return -330 * kTicksPerMinute; }
};

TEST(DateTime, KnowsTheCalendar) {
  const DateTime time(2024, 1, 31, 23, 59, 58);
  EXPECT_EQ(time.DayOfWeek(), Weekday::Wednesday);
  // 31 January plus a month is cut to the last day of February, the 29th in a leap year; a month
  // back is 31 December 2023, day 365.
  EXPECT_EQ(time.AddMonths(1).ToString("d MMMM yyyy HH:mm"), "29 February 2024 23:59");
  EXPECT_EQ(time.AddMonths(-1).DayOfYear(), 365);
  EXPECT_EQ(time.AddSeconds(2), DateTime(2024, 2, 1));
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // A default DateTime is already the earliest day there is.
  EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

TEST(DateTime, TextKeepsTheKind) {
  const WesternClock clock;
  const Engine engine(clock, 1);
  EXPECT_EQ(DateTime::LocalNow().ToIso(), "2026-03-06T20:30:00-05:30");
  // 09:00 at +07:00 is 02:00 UTC, the clock's own instant.
  EXPECT_EQ(DateTime::ParseIso("2026-03-07T09:00:00+07:00"), DateTime::LocalNow());
  // No suffix, Z and an offset mark three kinds of time, and each must survive the trip; the
  // offset used here is the clock's.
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
  // This hour passes while paused: the wall clock reaches 00:30 UTC, which is 19:30 at -5, but
  // game time gains only the one step that follows.
  clock.Advance(3600);
  engine->SetPaused(false);
  clock.SetUtcOffset(-5 * kTicksPerHour);
  Step();
  EXPECT_EQ(DateTime::LocalNow().ToString("yyyy-MM-dd HH:mm"), "2026-03-31 19:30");
  EXPECT_NEAR(Time::Now(), 1 + 1.0 / 60, 1e-6);
}

// The clocks going back and forward in two zones, each read 49 minutes before and 11 minutes after.
TEST_F(ClockTest, ALocalTimeKeepsTheOffsetOfItsInstantAcrossAClockChange) {
  // In the first case 13:11 UTC is 02:11 at +13:00, and an hour later the clock shows 02:11 again
  // at +12:00, so only the offset tells them apart. Midnight comes before the change and keeps the
  // earlier offset.
  const struct {
    const char* zone;
    DateTime earlier;
    const char *before, *after, *midnight;
  } cases[] = {
      {"Pacific/Auckland",
       {2027, 4, 3, 13, 11, 11, DateTimeKind::Utc},
       "2027-04-04T02:11:11+13:00",
       "2027-04-04T02:11:11+12:00",
       "2027-04-04T00:00:00+13:00"},
      {"America/Los_Angeles",
       {2027, 11, 7, 8, 11, 11, DateTimeKind::Utc},
       "2027-11-07T01:11:11-07:00",
       "2027-11-07T01:11:11-08:00",
       "2027-11-07T00:00:00-07:00"},
      {"Pacific/Auckland",
       {2027, 9, 25, 13, 11, 11, DateTimeKind::Utc},
       "2027-09-26T01:11:11+12:00",
       "2027-09-26T03:11:11+13:00",
       "2027-09-26T00:00:00+12:00"},
      {"America/Los_Angeles",
       {2027, 3, 14, 9, 11, 11, DateTimeKind::Utc},
       "2027-03-14T01:11:11-08:00",
       "2027-03-14T03:11:11-07:00",
       "2027-03-14T00:00:00-08:00"},
  };
  for (const auto& c : cases) {
    const TimeZoneForTest zone(c.zone);
    SCOPED_TRACE(c.before);
    clock.SetUtcTicks(c.earlier.Ticks());
    const DateTime before = DateTime::LocalNow();
    clock.Advance(3600);
    const DateTime after = DateTime::LocalNow();
    EXPECT_EQ(before.ToIso(), c.before);
    EXPECT_EQ(after.ToIso(), c.after);
    EXPECT_EQ(after.Date().ToIso(), c.midnight);
    // Measured in UTC because the local readings are either equal or two hours apart.
    EXPECT_EQ((after.ToUniversalTime() - before.ToUniversalTime()).TotalSeconds(), 3600);

    // Read back from its text, each is the same instant and is written the same way again.
    for (const auto& [text, instant] :
         {std::pair(c.before, c.earlier), std::pair(c.after, c.earlier.AddHours(1))}) {
      const std::optional<DateTime> read = DateTime::ParseIso(text);
      ASSERT_TRUE(read);
      EXPECT_EQ(read->ToIso(), text);
      EXPECT_EQ(read->ToUniversalTime().ToIso(), instant.ToIso());
    }
  }
}

TEST_F(ClockTest, TextsWrittenWithoutAnOffsetOrWithAWrongOneStillRead) {
  const TimeZoneForTest zone("Pacific/Auckland");
  // At 14:11 UTC Auckland is already back on +12:00, so the second offset is wrong, yet it still
  // fixes the instant: 03:11 less 13 hours. Without an offset, the repeated 02:11 is taken as the
  // later one.
  for (const auto& [text, utc] : {std::pair("2027-04-04T02:11:11+12:00", "2027-04-03T14:11:11Z"),
                                  std::pair("2027-04-04T03:11:11+13:00", "2027-04-03T14:11:11Z"),
                                  std::pair("2027-04-04T02:11:11", "2027-04-03T14:11:11Z")}) {
    const std::optional<DateTime> read = DateTime::ParseIso(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->ToUniversalTime().ToIso(), utc) << text;
  }
}

}  // namespace
}  // namespace boltara
