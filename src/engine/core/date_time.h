#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace boltara {

inline constexpr std::int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
inline constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
inline constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
inline constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

// A signed length of time in 100 ns ticks.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

  static TimeSpan FromMilliseconds(double count) { return From(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return From(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return From(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return From(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return From(count, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return _ticks; }
  // The parts, each with the sign of the whole: 26 hours is 1 day and 2 hours.
  int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  double TotalDays() const { return In(kTicksPerDay); }
  double TotalMinutes() const { return In(kTicksPerMinute); }
  double TotalSeconds() const { return In(kTicksPerSecond); }
  // Toward zero, and held within an int: the span since year 1 does not fit one.
  int WholeSeconds() const;

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  TimeSpan operator-() const { return TimeSpan(-_ticks); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan From(double count, std::int64_t unit);
  double In(std::int64_t unit) const {
    return static_cast<double>(_ticks) / static_cast<double>(unit);
  }

  std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A clock reading from year 1 to 9999; leaving that range throws std::out_of_range. Comparing and
// subtracting look at the readings alone, not at their kinds: a span between two instants is the
// difference of their ToUniversalTime(), as a local reading may jump when the clocks change.
//
// A local time keeps the offset its zone had at its instant, which tells the two passes through an
// hour that the clocks repeat apart. One made from an instant (LocalNow, ToLocalTime, a text with
// an offset) has it exactly; one made from a reading alone takes the zone's offset for that
// reading, and arithmetic keeps the offset as long as the zone still has it at the new reading.
class DateTime {
 public:
  // 0001-01-01 00:00.
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MaxValue();
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocalTime(); }
  // The local time of an instant given in ticks on the UTC scale, held within the calendar.
  static DateTime LocalAt(std::int64_t utcTicks);
  static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % kTicksPerDay); }
  // The same day at 00:00.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;

  DateTime WithKind(DateTimeKind kind) const {
    return kind == _kind ? *this : DateTime(_ticks, kind);
  }
  // Each takes an unspecified kind for the other one, and stops at the ends of the range.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  // Ticks by which this reading is ahead of UTC: the kept offset of a local time, the zone's offset
  // for the reading of an unspecified one, none for UTC.
  std::int64_t UtcOffset() const;
  // The ticks of its instant on the UTC scale, which may lie beyond the calendar's ends.
  std::int64_t UtcTicks() const { return _ticks - UtcOffset(); }

  // ISO 8601 that keeps the kind: "2026-03-07T10:00:00.5Z", "...+07:00" or no suffix.
  std::string ToIso() const;
  // Also takes a date alone. A text with an offset becomes local time.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // Replaces yyyy, yy, MMMM, MMM, MM, M, dd, d, HH, mm and ss; names are English.
  std::string ToString(std::string_view pattern) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
  // Local time only.
  std::int64_t _offset = 0;
};

}  // namespace boltara
