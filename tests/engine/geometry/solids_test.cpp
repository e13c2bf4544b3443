/*
 * Holds the two forms of each solid, the drawn mesh and the convex collision pieces, against a
 * volume worked out by hand, and checks that outlines enclosing nothing are refused.
 */
#include "engine/geometry/solids.h"

#include <numbers>

#include <gtest/gtest.h>

namespace boltara {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Right only for a closed mesh whose triangles all face outwards.
float MeshVolume(const Mesh& mesh, Vec3 from) {
  // Adds up signed tetrahedra from the given point to each triangle; what lies outside the body
  // cancels out.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]] - from; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// Overlapping pieces are counted twice, which would spoil the match.
float PieceVolume(const Solid& solid) {
  float volume = 0;
  for (const Polyhedron& piece : solid.pieces) volume += piece.Volume();
  return volume;
}

TEST(Solids, WhatIsDrawnAndWhatCollidesAreTheSameClosedBody) {
  // The L covers 3 + 1 = 4. Stretched by -1 and 2 it gives 8, which is positive only if the
  // mirrored triangles are turned to face outwards again.
  const Outline letterL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}};
  // The pyramid's radius reaches the middle of a side, so its base is 2 by 2 and its volume 4 * 3
  // / 3 = 4. The cup is 8 pi less a hollow of pi, since its floor is 1 thick.
  const struct {
    const char* name;
    Solid solid;
    float volume;
  } cases[] = {
      {"box", solids::Box({1, 2, 3}), 6},
      {"concave prism", solids::Prism(letterL, 1), 4},
      {"mirrored prism", solids::Prism(letterL, 1).Stretch({-1, 2, 1}), 8},
      {"cylinder", solids::Cylinder(1, 2), 2 * kPi},
      {"pyramid", solids::Cone(1, 0, 3, {.sides = 4}), 4},
      {"sphere", solids::Sphere(1), 4 * kPi / 3},
      {"three quarters of a dome", solids::Dome(1, 1, {.to = 270}), kPi / 2},
      {"hourglass", solids::Lathe({{1, -1}, {0.5f, 0}, {1, 1}}), 7 * kPi / 6},
      {"steps", solids::Lathe({{2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}}), 9 * kPi},
      {"panel", solids::Cylinder(2, 2, {.to = 90, .wall = 1}), 1.5f * kPi},
      {"cup", solids::Lathe({{0, 0}, {2, 0}, {2, 2}}, {.wall = 1}), 7 * kPi},
      {"half a torus", solids::Torus(2, 0.5f, {.to = 180}), kPi * kPi / 2},
      {"rod", solids::Rod({0, 0, 0}, {0, 3, 4}, 1), 5 * kPi},
      {"cut sphere", solids::Sphere(1).Cut({glm::normalize(Vec3(1, 2, 3)), 0}), 2 * kPi / 3},
      {"cut tube", solids::Cylinder(2, 2, {.wall = 1}).Cut({kUp, 0}), 3 * kPi},
  };
  for (const auto& [name, solid, volume] : cases) {
    SCOPED_TRACE(name);
    // Flat facets stand in for curves, hence the 3 percent.
    EXPECT_NEAR(PieceVolume(solid), volume, volume * 0.03f);
    EXPECT_NEAR(MeshVolume(solid.mesh, {}), volume, volume * 0.03f);
    // A closed mesh has the same volume from whatever point it is measured, so a gap shows up
    // here.
    EXPECT_NEAR(MeshVolume(solid.mesh, {3, -4, 5}), volume, volume * 0.03f) << "it has a hole";
    for (const Polyhedron& piece : solid.pieces) {
      for (const Polyhedron::Face& face : piece.Faces()) {
        // No part of a convex piece lies beyond the plane of one of its faces.
        ASSERT_LT(piece.Reach(face.plane.normal), face.plane.offset + 1e-3f) << "not convex";
      }
    }
  }
}

TEST(Solids, RefuseOutlinesThatMakeNoBody) {
  // The first outline crosses itself, the second is a straight line without area, and the third is
  // one point twice.
  EXPECT_THROW(solids::Prism({{0, 0}, {2, 2}, {2, 0}, {0, 1}}, 1), std::invalid_argument);
  EXPECT_THROW(solids::Prism({{0, 0}, {1, 1}, {2, 2}}, 1), std::invalid_argument);
  EXPECT_THROW(solids::Lathe({{1, 0}, {1, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace boltara
