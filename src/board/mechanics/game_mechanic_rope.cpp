/*
 * On start, moves each joint onto its screw, with the same position and rotation, and connects it
 * to the screw's rigid body. Init throws, so a rope can't be set up as a blocker.
 */
#include "board/mechanics/game_mechanic_rope.h"

#include <stdexcept>

#include "board/dovez/dovez.h"
#include "engine/physics/joints.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

void Tie(const Ref<FixedJoint>& joint, const Ref<Dovez>& screw) {
  // An end that lacks its joint, screw or rigid body stays untied, while the other is still tied.
  if (!joint || !screw || !screw->Rigidbody()) return;
  joint->GetNode().SetPosition(screw->GetNode().Position());
  joint->GetNode().SetRotation(screw->GetNode().Rotation());
  joint->Connect(*screw->Rigidbody());
}

}  // namespace

void GameMechanic_Rope::Init(Dovez&) {
  throw std::logic_error("The rope mechanic is not implemented");
}

void GameMechanic_Rope::OnStart() {
  Tie(joint1, dovez1);
  Tie(joint2, dovez2);
}

}  // namespace boltara
