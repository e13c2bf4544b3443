/*
 * Tells the Simulation when a body becomes dynamic and works out what holds it. Joints are looked
 * up at each query, so nothing here has to be told when one changes.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace boltara {

void RigidBody::SetKinematic(bool kinematic) {
  // Only the change from kinematic to dynamic registers the body; the way back needs no call, as
  // Simulation::MoveBodies drops kinematic bodies.
  if (std::exchange(_isKinematic, kinematic) && !kinematic) Simulation::Get().AddDynamic(*this);
}

bool RigidBody::IsFalling() const {
  if (_isKinematic || Hinge()) return false;
  const auto* fixed = GetNode().Get<FixedJoint>();
  return !fixed || !fixed->ConnectedBody();
}

HingeJoint* RigidBody::Hinge() const {
  auto* hinge = GetNode().Get<HingeJoint>();
  return hinge && hinge->IsActiveAndEnabled() && hinge->connectedBody ? hinge : nullptr;
}

std::vector<Collider*> RigidBody::Colliders() const {
  std::vector<Collider*> colliders = GetNode().GetAllInChildren<Collider>();
  // Colliders below this node that are attached to another body are left out.
  std::erase_if(colliders, [&](const Collider* collider) {
    return !collider->IsActiveAndEnabled() || collider->IsTrigger() ||
           collider->AttachedBody() != this;
  });
  return colliders;
}

void RigidBody::OnEnable() {
  if (!_isKinematic) Simulation::Get().AddDynamic(*this);
}

}  // namespace boltara
