#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace boltara {

class IUpdateListenerService;

// Counts a timed event or offer down to its end on the once-a-second tick, looking at the clock
// every hour while more than a day and an hour are left, every minute while more than an hour and
// a minute are, and then every second. Time spent away is taken off the wait, so the first tick
// after a long absence looks at once.
class EventCountdown : public Object {
 public:
  // Replaces a countdown that is still running.
  void Start(IUpdateListenerService& updates, std::function<int()> secondsLeft);
  // At once, as if the time were up.
  void End();
  void Stop();
  bool IsRunning() const { return _ticks.IsActive(); }

  // With the whole seconds left, at each look; the last one is 0 or less, just before onEnd.
  Signal<int> onUpdateTime;
  Signal<> onEnd;
  // At every tick while it runs, before it looks, with the tick's interval; and on the return from
  // the background, with the seconds away.
  Signal<float> onTick, onAway;

 private:
  void Tick(float interval);

  std::function<int()> _secondsLeft;
  float _timeWait = 0;
  Subscription _ticks, _pauses;
};

}  // namespace boltara
