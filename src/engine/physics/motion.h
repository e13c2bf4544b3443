#pragma once

#include <memory>

namespace boltara {

class HingeJoint;
class RigidBody;

// The way in which a dynamic body moves, with what must be remembered between steps. Each body
// moves by itself and sees all others as standing still, so none can push or fling another.
class Motion {
 public:
  virtual ~Motion() = default;
  virtual void Step(float seconds) = 0;
};

std::unique_ptr<Motion> StartSwing(RigidBody& body, HingeJoint& joint);
std::unique_ptr<Motion> StartFall(RigidBody& body);

}  // namespace boltara
