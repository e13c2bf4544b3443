#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace boltara {

namespace DateTimeExtension {

// The UTC time that every schedule counts against.
inline DateTime Now() { return DateTime::UtcNow(); }
inline DateTime LocalTime() { return DateTime::LocalNow(); }
// 00:00 UTC of the latest such weekday.
DateTime StartOfWeek(Weekday startOfWeek = Weekday::Monday);
// Up to the last tick of Sunday, UTC.
TimeSpan TimeToEndWeek();

}  // namespace DateTimeExtension

namespace GameHelper {

// Always two units: "1d 0h", "1h 2m", "0m 59s".
std::string SecondToString(int input);
// Without a second unit that is zero: "2d", "2m 5s". Seconds alone end in a blank: "45s ".
std::string SecondToStringShort(int input);

// The UTC reading, of unspecified kind. All three throw std::out_of_range past the calendar's ends.
DateTime TimeStampToDateTime(std::int64_t timeStamp);
DateTime TimeStampToDateTimeUTC(std::int64_t timeStamp);
// The same for unix seconds read from a record, which may hold any value: one beyond either end of
// the calendar reads as that end, where the conversion above throws.
DateTime StoredTimeStampToDateTimeUTC(std::int64_t timeStamp);
DateTime MillisecondsTimeStampToDateTimeUTC(std::int64_t timeStamp);
// Any kind but UTC is taken for local time. 0 when that instant is outside the calendar.
std::int64_t ToUnixTimeSeconds(DateTime date);
inline std::int64_t UnixNow() { return ToUnixTimeSeconds(DateTimeExtension::Now()); }
// The start itself when it falls on that day.
DateTime GetDateOfNextDay(Weekday day, DateTime startDate);

}  // namespace GameHelper

}  // namespace boltara
