#pragma once

#include "engine/scene/component.h"

namespace boltara {

// A screw's own motions: unscrewing, screwing in, and rattling when it is held back.
class DovezAnimation : public Component {
 public:
  Task<> PlayOut();
  Task<> PlayIn();
  void Shake();
  // Leaves the screw where it is, and ends whichever of the above is playing.
  void Stop();
  // Puts it back in its seat.
  void Reset();

  bool IsAnimating() const { return _isAnimating; }
  void OnOut() { _isAnimating = false; }
  void OnIn() { _isAnimating = false; }

  // The whole visual, and within it the part that spins.
  Ref<Node> root, body;

 private:
  Task<> Wind(float out, float seconds);
  void ShowWound(float out);

  float _out = 0;  // From seated at 0 to unscrewed at 1.
  bool _isAnimating = false;
};

}  // namespace boltara
