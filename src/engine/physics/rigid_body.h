#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace boltara {

class Collider;
class HingeJoint;

// Makes one body of the colliders on and below its node. A kinematic body goes where its node is
// put; a dynamic one moves its node: it swings if it has a HingeJoint, keeps its place if it has a
// FixedJoint, and otherwise falls.
//
// A falling body slides and tumbles over what is in its way, but never comes to rest: as soon as
// something holds it up, it drops through.
class RigidBody : public Component {
 public:
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  // Dynamic, and held by no joint.
  bool IsFalling() const;
  // Null unless one holds the body.
  HingeJoint* Hinge() const;

  // Those that are active, triggers left out.
  std::vector<Collider*> Colliders() const;

  Vec3 velocity;
  Vec3 angularVelocity;  // Radians a second.
  float gravityScale = 1;
  float maxSpeed = 40;
  // The share of its spin that the body loses in a second.
  float angularDrag = 0.05f;
  LayerMask collidesWith = kAllLayers;

 protected:
  void OnEnable() override;

 private:
  bool _isKinematic = true;
};

}  // namespace boltara
