#include "engine/scene/node.h"

#include "engine/core/global.h"
#include "engine/scene/world.h"

// World poses are worked out when asked for. A stale node's descendants are always stale too, which
// lets the marking stop early.
namespace boltara {

Vec3 Node::LocalPosition() const {
  return _rect ? _position + Vec3(_rect->AnchorPoint(), 0) : _position;
}

void Node::SetLocalPosition(Vec3 position) {
  Change(_position, _rect ? position - Vec3(_rect->AnchorPoint(), 0) : position);
}

void Node::ResetLocalPose() {
  SetLocalPosition(Vec3(0));
  SetLocalRotation(Quat());
  SetLocalScale(1);
}

Quat Node::Rotation() const {
  if (_poseIsStale) RefreshPose();
  return _worldRotation;
}

Vec3 Node::WorldScale() const {
  const Mat4& world = WorldMatrix();
  return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  if (_parent) rotation = glm::conjugate(_parent->Rotation()) * rotation;
  SetLocalRotation(glm::normalize(rotation));
}

void Node::RotateAround(Vec3 worldAxis, float degrees) {
  SetRotation(AngleAxis(degrees, worldAxis) * Rotation());
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(_rotation) * (inParent - LocalPosition());
  // A node scaled to nothing, as at the start of a pop, maps every point to its origin.
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = std::abs(_scale[axis]) > 1e-9f ? local[axis] / _scale[axis] : 0;
  }
  return local;
}

unsigned Node::PoseVersion() const {
  if (_poseIsStale) RefreshPose();
  return _poseVersion;
}

unsigned Node::PlacementVersion() { return Global<detail::World>().PlacementVersion(); }

void Node::SetLayer(int layer) {
  _layer = layer;
  Global<detail::World>().NoteMove();
}

RectTransform& Node::UiRect() {
  if (!_rect) {
    _rect.reset(new RectTransform(*this));
    _rect->_sizeIsStale = false;  // Or the marking would stop here, short of the children.
    InvalidateRect();
  }
  return *_rect;
}

void Node::RefreshPose() const {
  const Mat4 local = Compose(LocalPosition(), _rotation, _scale);
  _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
  _worldRotation = _parent ? _parent->_worldRotation * _rotation : _rotation;
  _poseIsStale = false;
  ++_poseVersion;
}

void Node::InvalidatePose() {
  if (std::exchange(_poseIsStale, true)) return;
  Global<detail::World>().NoteMove();
  for (Node* child : _children) child->InvalidatePose();
}

void Node::InvalidateRect() {
  InvalidatePose();
  if (!_rect || std::exchange(_rect->_sizeIsStale, true)) return;
  for (Node* child : _children) child->InvalidateRect();
}

}  // namespace boltara
