/*
 * Ties a shared, constant list of convex pieces to a node, and registers it on enabling with the
 * simulation if it is a trigger, otherwise with the collider set. World placement and attached
 * body are looked up on demand and cached against version counters.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

ConvexPieces Only(Convex piece) {
  return std::make_shared<const std::vector<Convex>>(1, std::move(piece));
}

}  // namespace

Collider::Collider(ConvexPieces pieces) : _pieces(std::move(pieces)) {
  if (!_pieces || _pieces->empty()) throw std::invalid_argument("A collider needs a shape");
  _localBounds = _pieces->front().bounds;
  for (const Convex& piece : *_pieces) _localBounds.Enclose(piece.bounds);
}

void Collider::MakeTrigger(LayerMask layers) {
  // OnEnable picks the registry by the trigger layers, so an active collider is taken out before
  // they change and entered again after.
  if (IsActiveAndEnabled()) OnDisable();
  _triggerLayers = layers;
  if (IsActiveAndEnabled()) OnEnable();
}

Bounds Collider::WorldBounds() const {
  const Convex& first = _pieces->front();
  return _pieces->size() == 1 ? first.BoundsAt(GetPlacement())
                              : GetPlacement().ToWorld(_localBounds);
}

const Placement& Collider::GetPlacement() const {
  const Node& node = GetNode();
  const std::pair pose(node.InstanceId(), node.PoseVersion());
  // The exchange stores the new pose and yields the old one, so the matrix is read again only when
  // they differ.
  if (std::exchange(_placedAt, pose) != pose) _placement = Placement(node.WorldMatrix());
  return _placement;
}

RigidBody* Collider::AttachedBody() const {
  const unsigned version = Node::StructureVersion();
  // Finding no body is cached too, until the structure version changes.
  if (std::exchange(_bodyFoundAt, version) != version) _body = GetNode().GetInParents<RigidBody>();
  return _body.Get();
}

void Collider::OnEnable() {
  if (IsTrigger()) {
    Simulation::Get().AddTrigger(*this);
  } else {
    ColliderSet::Get().Add(*this);
  }
}

void Collider::OnDisable() { ColliderSet::Get().Remove(*this); }

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider(Only(Convex::Box(size, center))) {}

SphereCollider::SphereCollider(float radius, Vec3 center)
    : Collider(Only(Convex::Ball(radius, center))) {}

}  // namespace boltara
