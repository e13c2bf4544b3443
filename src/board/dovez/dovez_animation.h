#pragma once

#include "engine/scene/component.h"

namespace boltara {

// A screw's own motions: unscrewing, screwing in, and rattling when it is held back.
class DovezAnimation : public Component {
 public:
  Task<> PlayOut();
  Task<> PlayIn();
  void Shake();
  // Tips it back in flight, which shows the thread. PlayIn stands it up again.
  void Lean(float seconds);
  // Leaves the screw where it is, and ends whichever of the above is playing.
  void Stop();
  // Puts it back in its seat.
  void Reset();

  bool IsAnimating() const { return _isAnimating; }
  void OnOut() { _isAnimating = false; }
  void OnIn() { _isAnimating = false; }

  // Each inside the last: what leans, what lifts, and what spins.
  Ref<Node> pivot, root, body;

 private:
  Task<> Wind(float out, float seconds);
  void ShowWound(float out);

  float _out = 0;  // From seated at 0 to unscrewed at 1.
  bool _isAnimating = false;
};

}  // namespace boltara
