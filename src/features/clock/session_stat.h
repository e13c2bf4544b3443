#pragma once

#include "contracts/session_stat.h"
#include "engine/scene/component.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

// Counts a session at every start, and another for each half hour that the run goes on.
class SessionStat final : public Component, public ISessionStat {
 public:
  static constexpr int SessionCountMinute = 30;

  int SessionCount() const override { return _sessionCount.Value(); }
  TimeSpan TimeInSession() const override { return DateTime::LocalNow() - _startSessionTime; }

 protected:
  void OnStart() override;

 private:
  void CountSession();
  void CountSessionInDay();
  void OnNewMinute();

  PrefsInt _sessionCount{"session_count"};
  PrefsInt _sessionInDay{"session_in_day"};
  DateTime _startSessionTime = DateTime::LocalNow();
  DateTime _lastSessionMinute;
};

}  // namespace boltara
