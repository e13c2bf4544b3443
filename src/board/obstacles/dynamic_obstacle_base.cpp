/*
 * Takes a body from kinematic, through swinging on a hinge, to free. UnJoin first lets the base
 * class handle the departing screw, then drops a hinge held by that screw, and creates a new one
 * if exactly one screw remains. OnUpdate adjusts the hinge's anchor when the body's world scale
 * changes.
 */
#include "board/obstacles/dynamic_obstacle_base.h"

#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/obstacles/dovez_clearance.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace boltara {

void DynamicObstacleBase::StartGame() {
  Obstacle::StartGame();
  _state = State::Kinematic;
}

int DynamicObstacleBase::GetObstacleLayerMask() const {
  return LayerMaskConfig::DYNAMIC_OBSTACLE_LAYER;
}

void DynamicObstacleBase::UnJoin(Dovez& screw, bool isGhost) {
  Obstacle::UnJoin(screw, isGhost);
  if (_hinge && _hingeScrew == &screw) {
    _hinge->SetEnabled(false);
    std::exchange(_hinge, nullptr)->Destroy();
  }
  const bool hangsOnOne = DovezJoints().size() == 1 && DovezJoints().front();
  // A body that already has a hinge keeps it, and an inactive one gets none.
  if (!hangsOnOne || isParkinsonPhysic || _hinge || !GetNode().IsActiveSelf()) return;
  // The hinge is in place before the body stops being kinematic, so it isn't released without
  // support.
  CreateHingeJoin(*DovezJoints().front());
  Rigidbody().SetKinematic(false);
  _lastLossyScale = GetNode().WorldScale().x;
  _state = State::Joint;
}

void DynamicObstacleBase::CreateHingeJoin(Dovez& screw) {
  Node& node = GetNode();
  HingeJoint& hinge = node.Add<HingeJoint>();
  hinge.connectedBody = screw.GetNode().GetOrAdd<RigidBody>();
  hinge.anchor = node.InverseTransformPoint(screw.GetNode().Position());
  // The inverse rotation expresses the screw's downward axis in the body's own space, as is done
  // for the anchor.
  hinge.axis = glm::inverse(node.Rotation()) * -screw.GetNode().Up();
  hinge.keepsOutOf = LayerMaskConfig::DOVEZ_LAYER_MASK | MaskOf(kDovezClearanceLayer);
  _hinge = hinge;
  _hingeScrew = screw;
}

void DynamicObstacleBase::Free() {
  Obstacle::Free();
  _state = State::Free;
}

void DynamicObstacleBase::OnUpdate() {
  // Wide enough for the rounding of a turning matrix.
  constexpr float kSameScale = 1e-5f;
  if (_state != State::Joint || !_hinge) return;
  const float scale = GetNode().WorldScale().x;
  const float ratio = scale / _lastLossyScale;
  // A scale of zero would wipe out the anchor and make the next ratio divide by zero, so the last
  // usable scale is kept until the body has a size again.
  if (std::abs(ratio - 1) <= kSameScale || scale == 0) return;
  _hinge->anchor *= ratio;
  _lastLossyScale = scale;
}

}  // namespace boltara
