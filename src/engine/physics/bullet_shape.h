#pragma once

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include "engine/core/math.h"
#include "engine/physics/convex.h"
#include "engine/physics/placement.h"

namespace boltara {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Shows a placed piece to Bullet without copying it, and without the padding Bullet would add.
class BulletShape final : public btConvexInternalShape {
 public:
  BulletShape(const Convex& piece, const Placement& placement);

  const Bounds& GetBounds() const { return _bounds; }
  Vec3 Support(Vec3 direction) const;
  // How far the other would have to move along the axis to come clear; negative when it is.
  float OverlapAlong(Vec3 axis, const BulletShape& other) const;
  // The same for the best of all directions; 0 when they are apart.
  float Penetration(const BulletShape& other) const;

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                         btVector3* out, int count) const override;
  void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override;
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Piece"; }

 private:
  const Convex* _piece;
  glm::mat3 _basis;
  Vec3 _origin;
  float _radius;
  Bounds _bounds;
};

}  // namespace boltara
