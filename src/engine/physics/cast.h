#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/convex.h"
#include "engine/physics/placement.h"

namespace boltara {

// A ball on its way along a ray; with no radius, the ray itself.
struct Cast {
  Ray ray;
  float radius = 0;
  float maxDistance = 0;
};

struct CastHit {
  float distance = 0;
  Vec3 normal;
};

// Tells quickly which boxes a line from origin to origin + direction * length passes.
class SlabTest {
 public:
  SlabTest(Vec3 origin, Vec3 direction, float margin);

  bool Touches(const Bounds& box, float length) const {
    const Vec3 a = (box.min - _far) * _inverse, b = (box.max - _near) * _inverse;
    const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
    return std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.0f)) <=
           std::min(std::min(leave.x, leave.y), std::min(leave.z, length));
  }

 private:
  Vec3 _near, _far;  // The origin, moved by the margin either way.
  Vec3 _inverse;
};

// Where the cast first touches one of the pieces from outside.
std::optional<CastHit> CastAgainst(std::span<const Convex> pieces, const Placement& placement,
                                   Cast cast);

}  // namespace boltara
