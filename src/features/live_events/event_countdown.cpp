#include "features/live_events/event_countdown.h"

#include <algorithm>

#include "contracts/update_listener.h"

namespace boltara {
namespace {

// A timer shows hours above a day and minutes above an hour; each limit is one step more.
float SecondsToNextLook(int secondsLeft) {
  constexpr int kMinute = 60, kHour = 3600, kDay = 24 * kHour;
  return secondsLeft > kDay + kHour ? kHour : secondsLeft > kHour + kMinute ? kMinute : 1;
}

}  // namespace

void EventCountdown::Start(IUpdateListenerService& updates, std::function<int()> secondsLeft) {
  Stop();
  _secondsLeft = std::move(secondsLeft);
  _timeWait = 0;
  _ticks = updates.RegisterOnUpdate(*this, [this](float interval) { Tick(interval); });
  _pauses = updates.RegisterOnPause(*this, [this](bool, float secondsAway) {
    _timeWait -= std::max(secondsAway, 0.0f);
    onAway.Raise(std::max(secondsAway, 0.0f));
  });
}

// Stopped first, since a listener may start the next run.
void EventCountdown::End() {
  Stop();
  onEnd.Raise();
}

void EventCountdown::Stop() {
  _ticks.Cancel();
  _pauses.Cancel();
}

void EventCountdown::Tick(float interval) {
  onTick.Raise(interval);
  _timeWait -= interval;
  if (_timeWait > 0) return;

  const int secondsLeft = _secondsLeft();
  onUpdateTime.Raise(secondsLeft);
  if (secondsLeft <= 0) return End();
  _timeWait = SecondsToNextLook(secondsLeft);
}

}  // namespace boltara
