/*
 * Turns day numbers in a repeating cycle into UTC dates, counting from today's midnight.
 */
#include "features/live_events/event_calendar.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace boltara::EventCalendar {

DateTime CycleStart() { return {2025, 3, 31, 0, 0, 0, DateTimeKind::Utc}; }

int CycleDay(DateTime utcNow) {
  const int days = (utcNow.Date() - CycleStart()).Days();
  // 2025-04-30 is 30 days after the start, hence day 2. The remainder keeps the sign of a negative
  // count.
  return days % kCycleDays;
}

namespace {

bool IsInCycle(const EventScheduleConfig& window) {
  return 0 <= window.startDate && window.startDate <= window.endDate && window.endDate < kCycleDays;
}

}  // namespace

std::optional<Window> Coming(std::span<const EventScheduleConfig> windows, DateTime utcNow) {
  std::vector<EventScheduleConfig> usable;
  std::ranges::copy_if(windows, std::back_inserter(usable), IsInCycle);
  if (usable.empty()) return std::nullopt;
  const DateTime today = utcNow.Date().WithKind(DateTimeKind::Utc);
  const int day = CycleDay(utcNow);
  for (const EventScheduleConfig& window : usable) {
    if (window.endDate >= day) {
      // On day 4, a window of days 3 to 5 runs from yesterday's midnight to the one two days
      // ahead.
      return Window{today.AddDays(window.startDate - day), today.AddDays(window.endDate - day + 1)};
    }
  }
  // On day 27 the next cycle starts tomorrow, 28 - 27 = 1 day on.
  const DateTime nextCycle = today.AddDays(kCycleDays - day);
  const EventScheduleConfig& first = usable.front();
  return Window{nextCycle.AddDays(first.startDate), nextCycle.AddDays(first.endDate + 1)};
}

}  // namespace boltara::EventCalendar
