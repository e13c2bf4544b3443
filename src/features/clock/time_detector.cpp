/*
 * Polls the local clock once a second and raises signals when the day, minute or week differs from
 * what was last seen. That last sight is kept in stored preferences, so it outlives a run, and the
 * static accessors read it back. All state sits in one global watch, which the loop and the
 * accessors share.
 */
#include "features/clock/time_detector.h"

#include <limits>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/task/wait.h"
#include "framework/prefs/vprefs.h"

namespace boltara {
namespace {

// Matches no real minute, week or year, so the first run sees each of them as new.
constexpr int kNever = std::numeric_limits<int>::min();
constexpr int kDaysPerWeek = 7;

// Counts from the Monday on or before 1 January. If that day is a Wednesday (3), daysSinceMonday
// is (3 + 6) % 7 = 2; 5 January gives (4 + 2) / 7 + 1 = 1, and Monday the 6th gives (5 + 2) / 7 +
// 1 = 2.
int WeekOfYear(DateTime date) {
  const int newYearsDay = static_cast<int>(DateTime(date.Year(), 1, 1).DayOfWeek());
  const int daysSinceMonday = (newYearsDay + kDaysPerWeek - 1) % kDaysPerWeek;
  return (date.DayOfYear() - 1 + daysSinceMonday) / kDaysPerWeek + 1;
}

struct WallClockWatch {
  void CheckDay() {
    const DateTime today = DateTime::LocalNow().Date();
    // A clock set back raises nothing, and no new day comes until the date passes the stored one.
    if (today <= lastCheckedDay.Value()) return;
    lastCheckedDay.SetValue(today);
    Log::Info("New day started!");
    newDay.Raise();
    isNewDay = true;
  }

  void CheckMinute() {
    const int minute = DateTime::LocalNow().Minute();
    if (minute == lastCheckedMinute.Value()) return;
    lastCheckedMinute.SetValue(minute);
    Log::Info("New minute started!");
    newMinute.Raise();
  }

  void CheckWeek() {
    const DateTime now = DateTime::LocalNow();
    const int week = WeekOfYear(now);
    // The year is compared as well, because week numbers repeat from year to year.
    if (now.Year() == lastCheckedYear.Value() && week == lastCheckedWeekOfYear.Value()) return;
    lastCheckedWeekOfYear.SetValue(week);
    lastCheckedYear.SetValue(now.Year());
    Log::Info("New week started!");
    newWeek.Raise();
  }

  PrefsDateTime lastCheckedDay{"time_detector_last_checked_day"};
  PrefsInt lastCheckedMinute{"time_detector_last_checked_minute", kNever};
  PrefsInt lastCheckedWeekOfYear{"time_detector_last_checked_week_of_year", kNever};
  PrefsInt lastCheckedYear{"time_detector_last_checked_year", kNever};
  Signal<> newDay, newMinute, newWeek, newSecond;
  bool isNewDay = false;
};

WallClockWatch& Watch() { return Global<WallClockWatch>(); }

Task<> TickForever() {
  while (true) {
    Watch().CheckDay();
    Watch().CheckMinute();
    Watch().CheckWeek();
    Watch().newSecond.Raise();
    // Real time, so that a paused or slowed game does not hold back the clock.
    co_await DelayRealTime(1);
  }
}

}  // namespace

void TimeDetector::Start() { Scenes::KeepAlive().Run(TickForever()); }

Signal<>& TimeDetector::NewDay() { return Watch().newDay; }
Signal<>& TimeDetector::NewMinute() { return Watch().newMinute; }
Signal<>& TimeDetector::NewWeek() { return Watch().newWeek; }
Signal<>& TimeDetector::NewSecond() { return Watch().newSecond; }

bool TimeDetector::IsNewDay() { return Watch().isNewDay; }
DateTime TimeDetector::CurrentDate() { return Watch().lastCheckedDay.Value(); }
int TimeDetector::CurrentMinute() { return Watch().lastCheckedMinute.Value(); }
int TimeDetector::CurrentWeek() { return Watch().lastCheckedWeekOfYear.Value(); }
int TimeDetector::CurrentYear() { return Watch().lastCheckedYear.Value(); }

}  // namespace boltara
