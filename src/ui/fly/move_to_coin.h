#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace boltara {

// Whenever it is enabled, its node flies to the destination with a random swerve, and deactivates.
class MoveToCoin final : public Component {
 public:
  // The sideways offset over the flight, in world units. A random key joins these two meanwhile.
  Curve animationCurve{{{0, 0}, {1, 0}}};
  Ref<Node> destination;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> Move();

  Vec3 _start;
  float _duration = 0;
  TaskHandle _mover;
};

}  // namespace boltara
