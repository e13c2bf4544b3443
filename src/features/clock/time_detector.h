#pragma once

#include "engine/core/date_time.h"
#include "engine/core/signal.h"

namespace boltara {

// Looks at the local wall clock once a second of real time. What it last saw is stored, so it also
// notices what changed while the game was closed; but that first tick comes before any listener,
// which must ask IsNewDay or CurrentWeek instead.
class TimeDetector {
 public:
  static void Start();

  static Signal<>& NewDay();
  static Signal<>& NewMinute();
  // On Mondays, and on 1 January.
  static Signal<>& NewWeek();
  static Signal<>& NewSecond();

  // Whether a new day has begun at any time in this run, its start included.
  static bool IsNewDay();
  static DateTime CurrentDate();
  static int CurrentMinute();
  // Week 1 holds 1 January, and each Monday starts the next.
  static int CurrentWeek();
  static int CurrentYear();
};

}  // namespace boltara
