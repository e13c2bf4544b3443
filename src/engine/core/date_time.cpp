/*
 * Turns tick counts into calendar dates and back, and reads and writes them as text. Dates go
 * through std::chrono after a shift of the day count from year 1 to 1970, while the time of day is
 * plain arithmetic on ticks. A local time carries its offset beside its reading: taken from the
 * instant where that is known, otherwise worked out from the reading by OffsetAtLocal. Values out
 * of range throw through Require, and ParseIso turns that into an empty result.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/saturate.h"
#include "engine/core/time.h"

namespace boltara {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// The calendar has 3,652,059 days from 0001-01-01 to 9999-12-31; one tick less than their sum is
// the last tick of the last day.
constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
constexpr std::int64_t kUnixEpochDay = kUnixEpochTicks / kTicksPerDay;
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

void Require(bool inRange) {
  if (!inRange) throw std::out_of_range("The date or time is out of range");
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpochDay));
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), kind);
}

// In whole minutes, which is all that a stored text can hold.
std::int64_t OffsetAtUtc(std::int64_t ticks) {
  return Time::UtcOffset(ticks) / kTicksPerMinute * kTicksPerMinute;
}

// A reading alone: one that the clocks pass twice, or skip, gets one of the offsets around it, as
// only its instant could tell which.
std::int64_t OffsetAtLocal(std::int64_t ticks) { return OffsetAtUtc(ticks - OffsetAtUtc(ticks)); }

// The offset that a reading had at an instant nearby, while the zone still has it there.
std::int64_t OffsetAtLocal(std::int64_t ticks, std::int64_t near) {
  // Subtracting the offset gives the instant it implies. If the zone has another offset at that
  // instant, the old one no longer holds and the reading alone decides.
  return OffsetAtUtc(ticks - near) == near ? near : OffsetAtLocal(ticks);
}

// Takes the pieces of an ISO 8601 text from the left, and throws at one that is not there.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  bool Take(char mark) {
    if (!_rest.starts_with(mark)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  int Number(int digits) {
    int number = 0;
    for (int i = 0; i < digits; ++i) {
      // Fails at the end of the text as well as at a character that is no digit, so front() is not
      // reached on an empty rest.
      Require(AtDigit());
      number = number * 10 + (_rest.front() - '0');
      _rest.remove_prefix(1);
    }
    return number;
  }

  int TwoDigitsAfter(char mark) {
    Require(Take(mark));
    return Number(2);
  }

  TimeSpan Fraction() {
    std::int64_t ticks = 0;
    if (!Take('.')) return {};
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After the seventh digit the unit
    // is 0, so further digits are read but add nothing.
    for (std::int64_t unit = kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += Number(1) * unit;
    return TimeSpan(ticks);
  }

 private:
  bool AtDigit() const { return !AtEnd() && _rest.front() >= '0' && _rest.front() <= '9'; }

  std::string_view _rest;
};

DateTime ReadZone(IsoReader& reader, DateTime reading) {
  if (reader.AtEnd()) return reading;
  if (reader.Take('Z')) return reading.WithKind(DateTimeKind::Utc);
  const bool behind = reader.Take('-');
  const int hours = behind ? reader.Number(2) : reader.TwoDigitsAfter('+');
  const std::int64_t offset = hours * kTicksPerHour + reader.TwoDigitsAfter(':') * kTicksPerMinute;
  // An offset ahead of UTC is subtracted to reach the instant: 10:00+07:00 is 03:00 UTC, and
  // 10:00-07:00 is 17:00 UTC. LocalAt then applies the device's zone, so the instant survives but
  // the offset in the text does not.
  return DateTime::LocalAt(reading.Ticks() + (behind ? offset : -offset));
}

DateTime ReadIso(IsoReader& reader) {
  const int year = reader.Number(4);
  const int month = reader.TwoDigitsAfter('-');
  const int day = reader.TwoDigitsAfter('-');
  if (reader.AtEnd()) return DateTime(year, month, day);
  const int hour = reader.TwoDigitsAfter('T');
  const int minute = reader.TwoDigitsAfter(':');
  const int second = reader.TwoDigitsAfter(':');
  return ReadZone(reader, DateTime(year, month, day, hour, minute, second) + reader.Fraction());
}

std::string FormatField(const DateTime& time, std::string_view field) {
  // The length of the field is the least width: March is "03" for MM and "3" for M.
  const auto padded = [&](int number) { return fmt::format("{:0{}}", number, field.size()); };
  if (field == "MMMM") return std::string(kMonthNames[time.Month() - 1]);
  if (field == "MMM") return std::string(kMonthNames[time.Month() - 1].substr(0, 3));
  switch (field.front()) {
    case 'y':
      return padded(field == "yy" ? time.Year() % 100 : time.Year());
    case 'M':
      return padded(time.Month());
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    default:
      // Separators and unknown letters, such as the T in ToIso's pattern, stand for themselves.
      return std::string(field);
  }
}

}  // namespace

TimeSpan TimeSpan::From(double count, std::int64_t unit) {
  // Checked before rounding, so the sums below cannot overflow; a NaN fails the comparison and
  // throws too.
  Require(std::abs(count) * static_cast<double>(unit) <= static_cast<double>(kMaxTicks));
  // The whole units apart, so that a large count keeps its last ticks.
  double whole = 0;
  const double fraction = std::modf(count, &whole);
  // Both parts have the sign of the count: -1.5 minutes is -600,000,000 - 300,000,000 ticks.
  return TimeSpan(std::llround(whole) * unit + std::llround(fraction * static_cast<double>(unit)));
}

int TimeSpan::WholeSeconds() const { return SaturateToInt(_ticks / kTicksPerSecond); }

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  Require(ticks >= 0 && ticks <= kMaxTicks);
  if (kind == DateTimeKind::Local) _offset = OffsetAtLocal(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : _kind(kind) {
  // DaysInMonth checks the year and month itself, so chrono gets only a date that exists.
  Require(day >= 1 && day <= DaysInMonth(year, month));
  Require(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
  const chrono::sys_days date = chrono::year(year) / month / day;
  _ticks = (date.time_since_epoch().count() + kUnixEpochDay) * kTicksPerDay + hour * kTicksPerHour +
           minute * kTicksPerMinute + second * kTicksPerSecond;
  if (kind == DateTimeKind::Local) _offset = OffsetAtLocal(_ticks);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }
DateTime DateTime::UtcNow() { return DateTime(Time::UtcTicks(), DateTimeKind::Utc); }

int DateTime::DaysInMonth(int year, int month) {
  Require(year >= 1 && year <= kLastYear && month >= 1 && month <= 12);
  return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return int(CalendarDay(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarDay(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarDay(_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// The first day of year 1 was a Monday.
Weekday DateTime::DayOfWeek() const {
  // Day 0 gives 1, which is Monday, as the enumeration starts with Sunday at 0.
  return static_cast<Weekday>((_ticks / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from zero so that division splits them again. 2024-01-31 plus one month is
  // 24,289, which gives year 2024, remainder 1, so February, and the day drops from 31 to 29.
  const int months = Year() * 12 + Month() - 1 + count;
  const int year = months / 12;
  const int month = months % 12 + 1;
  const int day = std::min(Day(), DaysInMonth(year, month));
  // The offset of a local result is found for midnight of the new day, and the addition keeps it
  // if it still holds at the time of day.
  return DateTime(year, month, day).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::LocalAt(std::int64_t utcTicks) {
  const std::int64_t offset = OffsetAtUtc(utcTicks);
  // Made without a kind first, because the constructor would work out a local offset from the
  // reading and could pick the wrong pass through a repeated hour.
  DateTime local = Clamped(utcTicks + offset, DateTimeKind::Unspecified);
  local._kind = DateTimeKind::Local;
  local._offset = offset;
  return local;
}

DateTime DateTime::ToLocalTime() const {
  return _kind == DateTimeKind::Local ? *this : LocalAt(_ticks);
}

DateTime DateTime::ToUniversalTime() const {
  return _kind == DateTimeKind::Utc ? *this : Clamped(UtcTicks(), DateTimeKind::Utc);
}

std::int64_t DateTime::UtcOffset() const {
  switch (_kind) {
    case DateTimeKind::Utc:
      return 0;
    case DateTimeKind::Local:
      return _offset;
    default:
      return OffsetAtLocal(_ticks);
  }
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The reading moves, not the instant: a day added across a clock change keeps the same hour. The
  // constructor throws if the sum leaves the calendar.
  DateTime moved(_ticks + span.Ticks(),
                 _kind == DateTimeKind::Local ? DateTimeKind::Unspecified : _kind);
  if (_kind != DateTimeKind::Local) return moved;
  moved._kind = DateTimeKind::Local;
  moved._offset = OffsetAtLocal(moved._ticks, _offset);
  return moved;
}

std::string DateTime::ToIso() const {
  std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
  if (const std::int64_t fraction = _ticks % kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // A fraction of 5,000,000 ticks is written ".5000000" and cut to ".5". It is not zero here, so
    // a digit always remains after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (_kind == DateTimeKind::Unspecified) return text;
  if (_kind == DateTimeKind::Utc) return text + 'Z';
  const std::int64_t minutes = _offset / kTicksPerMinute;
  // The sign is written apart from the absolute parts: -210 minutes becomes "-03:30".
  return fmt::format("{}{}{:02}:{:02}", text, minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                     std::abs(minutes) % 60);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  try {
    IsoReader reader(text);
    const DateTime time = ReadIso(reader);
    // Text left over after a complete time makes the whole input invalid.
    return reader.AtEnd() ? std::optional(time) : std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A field is a run of one repeated character, so "yyyy-MM" splits into "yyyy", "-" and "MM".
    const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    text += FormatField(*this, field);
    pattern.remove_prefix(field.size());
  }
  return text;
}

}  // namespace boltara
