/*
 * Answers the calendar questions of a timed event from its list of windows and the current time.
 * The coming window is worked out anew at each call, so new windows count from the next question
 * on.
 */
#include "features/live_events/game_event_base.h"

#include <limits>

#include "framework/helpers/time_helpers.h"

namespace boltara {

std::optional<EventCalendar::Window> IGameEvent::GetEventScheduleComing() const {
  return EventCalendar::Coming(ScheduleEvents(), DateTimeExtension::Now());
}

bool IGameEvent::IsInTimeEvent() const {
  const auto window = GetEventScheduleComing();
  return window && window->Contains(DateTimeExtension::Now());
}

int IGameEvent::GetDurationStartEvent() const {
  const auto window = GetEventScheduleComing();
  if (!window) return std::numeric_limits<int>::max();
  return (window->start - DateTimeExtension::Now()).WholeSeconds();
}

std::optional<DateTime> IGameEvent::WindowToStart() const {
  // Read once, so that both checks below judge the same instant.
  const DateTime now = DateTimeExtension::Now();
  const auto window = GetEventScheduleComing();
  if (!window || !window->Contains(now)) return std::nullopt;
  // Whole seconds decide: with 0.6 seconds left this is 0, and no run starts.
  if ((window->end - now).WholeSeconds() < 1) return std::nullopt;
  return window->end;
}

namespace detail {

std::int64_t ToEventEndDate(DateTime end) { return GameHelper::ToUnixTimeSeconds(end); }

DateTime FromEventEndDate(std::int64_t endDate) {
  return GameHelper::StoredTimeStampToDateTimeUTC(endDate);
}

}  // namespace detail

}  // namespace boltara
