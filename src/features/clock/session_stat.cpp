/*
 * Keeps stored counts of sessions, in total and for the day. A start adds to both, while a long
 * run adds to the total alone, checked at each new minute.
 */
#include "features/clock/session_stat.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "features/clock/time_detector.h"

namespace boltara {
namespace {

void Increment(PrefsInt& count) { count.SetValue(SaturatedSum(count.Value(), 1)); }

}  // namespace

void SessionStat::OnStart() {
  _startSessionTime = DateTime::UtcNow();
  CountSession();
  CountSessionInDay();
  TimeDetector::NewMinute().Subscribe(*this, &SessionStat::OnNewMinute);
  TimeDetector::NewDay().Subscribe(*this, [this] { _sessionInDay.SetValue(1); });
}

void SessionStat::CountSession() {
  Increment(_sessionCount);
  _lastSessionMinute = DateTime::UtcNow();
  Log::Info("Session Count: {}", _sessionCount.Value());
}

void SessionStat::CountSessionInDay() {
  Increment(_sessionInDay);
  // Comes after the increment, so the first session of a day counts as 1 whatever was stored.
  if (TimeDetector::IsNewDay()) _sessionInDay.SetValue(1);
  Log::Info("Session In Day: {}", _sessionInDay.Value());
}

void SessionStat::OnNewMinute() {
  const TimeSpan sinceCounted = DateTime::UtcNow() - _lastSessionMinute;
  // Strictly more: counted at 10:00:20, the tick at 10:30:20 or earlier adds nothing, and the one
  // at 10:31 does.
  if (sinceCounted.TotalMinutes() > SessionCountMinute) CountSession();
}

}  // namespace boltara
