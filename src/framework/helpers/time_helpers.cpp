/*
 * Computes week boundaries, formats durations as short texts, and converts between unix timestamps
 * and DateTime. The week and weekday functions rest on one modular day distance, and both text
 * functions share one two-unit formatter. Timestamps in seconds pass through a single UTC
 * conversion, which the stored variant shields by clamping its input first.
 */
#include "framework/helpers/time_helpers.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace boltara {

namespace {

constexpr int kDaysPerWeek = 7;

int DaysUntil(Weekday from, Weekday to) {
  // Adding a week before the remainder keeps the result within 0 to 6: a difference of -5 becomes
  // 2.
  return (std::to_underlying(to) - std::to_underlying(from) + kDaysPerWeek) % kDaysPerWeek;
}

std::string TwoUnits(TimeSpan span) {
  if (span.Days() >= 1) return fmt::format("{}d {}h", span.Days(), span.Hours());
  if (span.Hours() != 0) return fmt::format("{}h {}m", span.Hours(), span.Minutes());
  return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
}

}  // namespace

DateTime DateTimeExtension::StartOfWeek(Weekday startOfWeek) {
  const DateTime today = Now().Date();
  return today.AddDays(-DaysUntil(startOfWeek, today.DayOfWeek()));
}

TimeSpan DateTimeExtension::TimeToEndWeek() {
  const DateTime now = Now();
  return StartOfWeek().AddDays(kDaysPerWeek) - TimeSpan(1) - now;
}

std::string GameHelper::SecondToString(int input) { return TwoUnits(TimeSpan::FromSeconds(input)); }

std::string GameHelper::SecondToStringShort(int input) {
  const TimeSpan span = TimeSpan::FromSeconds(input);
  // The two-unit form is used only when the second unit is not zero, so 7205 seconds give "2h" and
  // the 5 seconds are dropped.
  if (span.Days() >= 1) return span.Hours() >= 1 ? TwoUnits(span) : fmt::format("{}d", span.Days());
  if (span.Hours() >= 1)
    return span.Minutes() >= 1 ? TwoUnits(span) : fmt::format("{}h", span.Hours());
  if (span.Minutes() >= 1)
    return span.Seconds() >= 1 ? TwoUnits(span) : fmt::format("{}m", span.Minutes());
  return fmt::format("{}s ", span.Seconds());
}

DateTime GameHelper::TimeStampToDateTime(std::int64_t timeStamp) {
  return TimeStampToDateTimeUTC(timeStamp).WithKind(DateTimeKind::Unspecified);
}

DateTime GameHelper::TimeStampToDateTimeUTC(std::int64_t timeStamp) {
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(timeStamp));
}

DateTime GameHelper::StoredTimeStampToDateTimeUTC(std::int64_t timeStamp) {
  constexpr std::int64_t kFirst = -kUnixEpochTicks / kTicksPerSecond;
  // The last whole second that still fits after the epoch; clamping before the conversion keeps
  // AddSeconds from leaving the calendar.
  const std::int64_t last = (DateTime::MaxValue().Ticks() - kUnixEpochTicks) / kTicksPerSecond;
  return TimeStampToDateTimeUTC(std::clamp(timeStamp, kFirst, last));
}

DateTime GameHelper::MillisecondsTimeStampToDateTimeUTC(std::int64_t timeStamp) {
  return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(timeStamp));
}

std::int64_t GameHelper::ToUnixTimeSeconds(DateTime date) {
  const std::int64_t utc = date.UtcTicks();
  if (utc < 0 || utc > DateTime::MaxValue().Ticks()) return 0;
  // Each term is divided on its own because integer division cuts towards zero: half a second
  // before the epoch gives -1, where dividing the difference would give 0.
  return utc / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
}

DateTime GameHelper::GetDateOfNextDay(Weekday day, DateTime startDate) {
  return startDate.AddDays(DaysUntil(startDate.DayOfWeek(), day));
}

}  // namespace boltara
