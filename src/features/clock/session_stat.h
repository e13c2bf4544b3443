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
  TimeSpan TimeInSession() const override { return DateTime::UtcNow() - _startSessionTime; }

 protected:
  void OnStart() override;

 private:
  void CountSession();
  void CountSessionInDay();
  void OnNewMinute();

  PrefsInt _sessionCount{"session_count"};
  PrefsInt _sessionInDay{"session_in_day"};
  // Instants, in UTC, so that a clock change lengthens or shortens no session.
  DateTime _startSessionTime = DateTime::UtcNow();
  DateTime _lastSessionMinute;
};

}  // namespace boltara
