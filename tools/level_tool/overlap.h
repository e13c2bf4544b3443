#pragma once

#include <vector>

#include "engine/geometry/polyhedron.h"

namespace boltara {

// Where two sets of convex pieces run into each other.
struct Overlap {
  // A direction from the first set to the second. Along it, the first ends at `firstEnds` and the
  // second begins at `secondBegins`; only the pieces that overlap count.
  struct Axis {
    Vec3 direction;
    float firstEnds = 0, secondBegins = 0;

    float Depth() const { return firstEnds - secondBegins; }
  };

  // Nothing when they go no deeper than the tolerance.
  static std::optional<Overlap> Find(const std::vector<Polyhedron>& first,
                                     const std::vector<Polyhedron>& second, float tolerance);

  Vec3 where;
  float volume = 0;
  std::vector<Axis> axes;  // The shallowest first.
};

}  // namespace boltara
