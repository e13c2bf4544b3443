/*
 * Presents a placed convex piece to Bullet's GJK/EPA solver in world space. The constructor takes
 * basis, origin, scaled radius and bounds from the placement, and Support derives farthest points
 * from them, both for Bullet's callbacks and for OverlapAlong. The piece is only pointed to, so it
 * must outlive the shape.
 */
#include "engine/physics/bullet_shape.h"

#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

namespace boltara {

BulletShape::BulletShape(const Convex& piece, const Placement& placement)
    : _piece(&piece),
      _basis(placement.basis),
      _origin(placement.origin),
      _radius(piece.radius * placement.largestScale),
      _bounds(piece.BoundsAt(placement)) {
  m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  m_collisionMargin = 0;
}

Vec3 BulletShape::Support(Vec3 direction) const {
  // With the vector on the left this applies the transposed basis, so vertices are compared in
  // local space and only the winner is transformed.
  const Vec3 local = direction * _basis;
  Vec3 farthest;
  float reach = std::numeric_limits<float>::lowest();
  for (const Vec3& vertex : _piece->vertices) {
    if (const float along = glm::dot(vertex, local); along > reach) {
      reach = along;
      farthest = vertex;
    }
  }
  const Vec3 point = _basis * farthest + _origin;
  return _radius > 0 ? point + Normalized(direction) * _radius : point;
}

float BulletShape::OverlapAlong(Vec3 axis, const BulletShape& other) const {
  // On a unit axis, if this shape reaches to 3 and the other begins at 2, the result is 1.
  return glm::dot(axis, Support(axis) - other.Support(-axis));
}

float BulletShape::Penetration(const BulletShape& other) const {
  const btTransform& identity = btTransform::getIdentity();
  const btVector3 guess = ToBullet(other._bounds.Center() - _bounds.Center());
  btGjkEpaSolver2::sResults result;
  // Both poses are identity because the support points are already in world space.
  if (!btGjkEpaSolver2::Penetration(this, identity, &other, identity, guess, result, false)) {
    return 0;
  }
  // Bullet gives the depth as a negative distance.
  return -result.distance;
}

btVector3 BulletShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
  return ToBullet(Support(FromBullet(direction)));
}

void BulletShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                                    btVector3* out,
                                                                    int count) const {
  for (int i = 0; i < count; ++i) out[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

void BulletShape::getAabb(const btTransform& pose, btVector3& min, btVector3& max) const {
  btTransformAabb(ToBullet(_bounds.min), ToBullet(_bounds.max), getMargin(), pose, min, max);
}

}  // namespace boltara
