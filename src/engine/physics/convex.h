#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/placement.h"

namespace boltara {

// A convex solid: a polyhedron, or a ball around its only vertex.
struct Convex {
  struct Plane {
    Vec3 normal;  // Outwards, of length 1.
    float offset = 0;

    float Height(Vec3 point) const { return glm::dot(normal, point) - offset; }
  };

  std::vector<Vec3> vertices;
  std::vector<Plane> planes;
  std::vector<std::array<int, 2>> edges;
  float radius = 0;
  Bounds bounds;

  static Convex Box(Vec3 size, Vec3 center = {});
  static Convex Ball(float radius, Vec3 center = {});
  // The smallest convex solid around the points. Throws when there are none.
  static Convex Hull(std::span<const Vec3> points);

  bool IsBall() const { return planes.empty(); }
  Bounds BoundsAt(const Placement& placement) const;
};

// The convex pieces that together make one solid. Colliders of equal shape can share them.
using ConvexPieces = std::shared_ptr<const std::vector<Convex>>;

// One hull for each list of points.
ConvexPieces MakeHulls(std::span<const std::vector<Vec3>> pointLists);

}  // namespace boltara
