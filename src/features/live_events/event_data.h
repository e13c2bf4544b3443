#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

namespace boltara {

// The calendar part of every timed event's saved record. An event derives its own record, whose
// fields follow these: struct WTKData : EventData, described with (EventData) as its base.
struct EventData {
  // A run is in progress.
  bool isActive = false;
  // A run was started, and the player has not yet been shown its end.
  bool isNConfirmedCompleted = false;
  // Of the present or the last run, in unix seconds: wide enough for dates after January 2038,
  // which a device's clock can be set to.
  std::int64_t endDate = 0;
};
BOOST_DESCRIBE_STRUCT(EventData, (), (isActive, isNConfirmedCompleted, endDate))

// Days `startDate` to `endDate` of the 28-day cycle, both included.
struct EventScheduleConfig {
  int startDate = 0;
  int endDate = 0;
};
BOOST_DESCRIBE_STRUCT(EventScheduleConfig, (), (startDate, endDate))

using EventSchedule = std::vector<EventScheduleConfig>;

// What remote configuration says of one event. Each event has its own record, derived from this,
// whose constructor sets the event's defaults.
struct EventRemoteConfig {
  bool IsEnable = false;
  int LevelUnlock = 0;
  EventSchedule ScheduleEvents;
};
BOOST_DESCRIBE_STRUCT(EventRemoteConfig, (), (IsEnable, LevelUnlock, ScheduleEvents))

}  // namespace boltara
