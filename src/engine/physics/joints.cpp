/*
 * Stores the node's pose relative to another body on connecting and restores it from that body in
 * each late update.
 */
#include "engine/physics/joints.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace boltara {

void FixedJoint::Connect(RigidBody& body) {
  _connectedBody = body;
  _position = body.GetNode().InverseTransformPoint(GetNode().Position());
  _rotation = glm::inverse(body.GetNode().Rotation()) * GetNode().Rotation();
}

RigidBody* FixedJoint::ConnectedBody() const { return _connectedBody.Get(); }

void FixedJoint::OnLateUpdate() {
  // Without a connected body the node keeps its own pose.
  if (!_connectedBody) return;
  const Node& mount = _connectedBody->GetNode();
  GetNode().SetPosition(mount.TransformPoint(_position));
  GetNode().SetRotation(mount.Rotation() * _rotation);
}

}  // namespace boltara
