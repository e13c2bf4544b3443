#pragma once

#include "engine/core/math.h"

namespace boltara {

// Where a solid stands in the world, in the forms that queries need.
struct Placement {
  Placement() = default;
  explicit Placement(const Mat4& localToWorld);

  Vec3 ToWorld(Vec3 point) const { return basis * point + origin; }
  Vec3 ToLocal(Vec3 point) const { return inverseBasis * (point - origin); }
  // Not of length 1 under a scale.
  Vec3 NormalToWorld(Vec3 normal) const { return normal * inverseBasis; }
  Bounds ToWorld(const Bounds& local) const;
  Placement Inverse() const;

  glm::mat3 basis{1};
  glm::mat3 inverseBasis{1};
  Vec3 origin;
  float largestScale = 1;
  bool isCollapsed = false;  // Scaled to nothing along some axis.
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace boltara
