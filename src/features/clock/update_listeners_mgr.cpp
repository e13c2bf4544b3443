/*
 * Passes frame updates on to listeners at a fixed interval, and pauses together with the seconds
 * spent away. The time away is measured from a stored stamp, set at start, pause and quit.
 */
#include "features/clock/update_listeners_mgr.h"

#include <exception>
#include <utility>

#include "engine/core/time.h"
#include "platform/analytics.h"
#include "platform/platform.h"

namespace boltara {

Subscription UpdateListenersMgr::RegisterOnUpdate(const Object& owner,
                                                  std::function<void(float)> listener) {
  return _onUpdate.Subscribe(owner, std::move(listener));
}

Subscription UpdateListenersMgr::RegisterOnPause(const Object& owner,
                                                 std::function<void(bool, float)> listener) {
  return _onPause.Subscribe(owner, std::move(listener));
}

void UpdateListenersMgr::OnStart() {
  StampActiveTime();
  _lastTime = Time::Now();
}

void UpdateListenersMgr::OnUpdate() {
  if (Time::Now() - _lastTime < interval) return;
  _lastTime = Time::Now();
  // Reports the nominal interval, not the true gap: after a frame of 3.5 seconds listeners still
  // get one call with 1.
  _onUpdate.Raise(interval);
}

void UpdateListenersMgr::OnPause(bool paused) {
  try {
    if (paused) StampActiveTime();
    // The stamp is local time, so both sides are brought to UTC before subtracting.
    const TimeSpan away =
        paused ? TimeSpan() : DateTime::UtcNow() - _activeTime.Value().ToUniversalTime();
    _onPause.Raise(paused, static_cast<float>(away.TotalSeconds()));
  } catch (const std::exception&) {
    Platform::Get().analytics->RecordException("loi_null_initialize_vi_tri: ___0___");
  }
}

}  // namespace boltara
