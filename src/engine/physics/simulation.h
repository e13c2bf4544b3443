#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/motion.h"
#include "engine/physics/trigger_watch.h"

namespace boltara {

class Collider;

// The physics phase of a frame: moves the dynamic bodies, then raises the triggers. Kinematic
// bodies are not known here and cost nothing.
class Simulation : public Object {
 public:
  Simulation();
  static Simulation& Get();

  // Both are dropped again when they no longer qualify.
  void AddDynamic(RigidBody& body);
  void AddTrigger(Collider& trigger);

  float fixedStep = 0.02f;

 private:
  struct Dynamic {
    Ref<RigidBody> body;
    int jointId = 0;  // Of the hinge that the motion belongs to.
    std::unique_ptr<Motion> motion;
  };

  static void ChooseMotion(Dynamic& dynamic);
  void MoveBodies();
  void RaiseTriggers();

  std::vector<Dynamic> _dynamics;
  std::vector<TriggerWatch> _triggers;
};

}  // namespace boltara
