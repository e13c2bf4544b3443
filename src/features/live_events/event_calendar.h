#pragma once

#include <optional>
#include <span>

#include "engine/core/date_time.h"
#include "features/live_events/event_data.h"

namespace boltara::EventCalendar {

// The timed events repeat every 28 days of UTC, from Monday 2025-03-31; the device's time zone
// plays no part.
inline constexpr int kCycleDays = 28;
DateTime CycleStart();

// The day of the cycle, 0 to 27; negative before the cycle's start.
int CycleDay(DateTime utcNow);

struct Window {
  // UTC midnights; the end is that of the day after the window's last day.
  DateTime start, end;

  bool Contains(DateTime utcNow) const { return start <= utcNow && utcNow < end; }
};

// The window that is open now, or else the next one. The first in list order whose last day has
// not passed in this cycle wins; past them all, the list's first in the next cycle. A window that
// does not lie within the cycle's days, its first not after its last, is passed over; a list with
// none left has no window.
std::optional<Window> Coming(std::span<const EventScheduleConfig> windows, DateTime utcNow);

}  // namespace boltara::EventCalendar
