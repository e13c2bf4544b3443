#pragma once

#include "board/contracts/obstacle_contracts.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

// Passes on the start and end events of a vacuum's animation.
class VacuumAnimationCallback : public Component {
 public:
  void SetOnStart(Action action) { onStart = std::move(action); }
  void SetOnEnd(Action action) { onEnd = std::move(action); }

  Action onStart, onEnd;

 protected:
  // Listens to the ClipPlayer of its node.
  void OnCreate() override;
};

// Draws screws into its nozzle. No booster uses it; a scene or an animation may.
class Vacuum : public Component {
 public:
  Task<> PlayVacuum(Vec3 startPosition, DovezList screws);

  Ref<Node> vacuumMount;
  bool isStart = false;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Vec2 _home;
};

}  // namespace boltara
