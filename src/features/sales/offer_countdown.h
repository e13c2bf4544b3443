#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace boltara {

class IUpdateListenerService;

// Counts a timed offer down to its end, looking at the clock more often as that comes nearer.
class OfferCountdown : public Object {
 public:
  // Replaces a countdown that is still running.
  void Start(IUpdateListenerService& updates, std::function<int()> secondsLeft);
  void End();

  // With the seconds left, at each look.
  Signal<int> onUpdateTime;
  Signal<> onEnd;

 private:
  void Tick(float interval);
  void Stop();

  std::function<int()> _secondsLeft;
  float _timeWait = 0;
  Subscription _ticks, _pauses;
};

}  // namespace boltara
