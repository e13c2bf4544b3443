#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace boltara {

class RigidBody;

// Lets the dynamic body of its node swing about an axis that is fixed to another body. The angle
// is all that is simulated, so the two never come apart, however the other one is thrown about.
// Set the fields before the next frame; a disabled joint lets go at once.
class HingeJoint : public Component {
 public:
  Ref<RigidBody> connectedBody;
  Vec3 anchor;           // In the node's space, at the scale it has when it begins to swing.
  Vec3 connectedAnchor;  // In the connected body's space.
  Vec3 axis = kRight;    // In the node's space.
  // Besides what the body collides with, it stops at colliders on these layers, unless it was
  // already in them when it began to swing.
  LayerMask keepsOutOf = 0;
};

// Holds its node to another body, in the pose that the two have when they are connected.
class FixedJoint : public Component {
 public:
  void Connect(RigidBody& body);
  RigidBody* ConnectedBody() const;

 protected:
  void OnLateUpdate() override;

 private:
  Ref<RigidBody> _connectedBody;
  Vec3 _position;  // In the connected body's space.
  Quat _rotation;
};

}  // namespace boltara
