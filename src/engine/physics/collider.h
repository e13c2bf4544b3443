#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/physics/convex.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/placement.h"
#include "engine/scene/component.h"

namespace boltara {

class RigidBody;

// How a surface takes a blow and resists sliding; both from 0 to 1.
struct PhysicsMaterial {
  float friction = 0.1f;
  float bounciness = 0.2f;
};

// The solid that a node occupies, on the node's layer. It counts while it is enabled and active; a
// destroyed one counts until the end of the frame.
class Collider : public Component {
 public:
  explicit Collider(ConvexPieces pieces);

  PhysicsMaterial material;

  // A trigger stops neither rays nor bodies. It reports the colliders on those layers that come
  // into its box, also when they pass right through it between two frames.
  void MakeTrigger(LayerMask layers = kAllLayers);
  bool IsTrigger() const { return _triggerLayers != 0; }
  LayerMask TriggerLayers() const { return _triggerLayers; }
  Signal<Collider&> onTriggerEnter;

  std::span<const Convex> Pieces() const { return *_pieces; }
  const ConvexPieces& SharedPieces() const { return _pieces; }
  const Bounds& LocalBounds() const { return _localBounds; }
  Bounds WorldBounds() const;
  const Placement& GetPlacement() const;
  // The nearest body on the node or above it.
  RigidBody* AttachedBody() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ConvexPieces _pieces;
  Bounds _localBounds;
  LayerMask _triggerLayers = 0;
  mutable Placement _placement;
  mutable std::pair<int, unsigned> _placedAt;  // The node's id and pose version.
  mutable Ref<RigidBody> _body;
  mutable unsigned _bodyFoundAt = 0;  // The tree's structure version.
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {});
};

// Stays round under an uneven scale: the largest axis counts.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {});
};

// One convex hull, or a compound of several.
class ConvexCollider : public Collider {
 public:
  explicit ConvexCollider(ConvexPieces pieces) : Collider(std::move(pieces)) {}
  explicit ConvexCollider(std::span<const std::vector<Vec3>> pointLists)
      : Collider(MakeHulls(pointLists)) {}
};

}  // namespace boltara
