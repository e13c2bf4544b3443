#pragma once

#include <vector>

#include "engine/geometry/polyhedron.h"
#include "engine/render/mesh.h"

namespace boltara {

// A body twice over: the triangles that are drawn, and the convex pieces that collide. They differ
// only by the bevels. Made by the functions of solids.h, and put together like this:
//
//   solids::Box({1, 0.4f, 0.4f}).Paint(steel).Add(solids::Cylinder(0.1f, 2).Move({0, -1, 0}))
struct Solid {
  Mesh mesh;
  std::vector<Polyhedron> pieces;

  // A mirroring matrix is fine.
  Solid& Transform(const Mat4& matrix);
  Solid& Move(Vec3 offset);
  Solid& Turn(Quat rotation);
  Solid& Stretch(Vec3 factors);
  Solid& Paint(Rgba color);
  Solid& Add(const Solid& other);
  // The same without copying its pieces.
  Solid& Add(Solid&& other);
  // Keeps what lies in the half-space, and closes the cut. For a solid of one colour.
  Solid& Cut(const HalfSpace& keep);

  // The outside is the side that the three normals point to. One without area is left out.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  std::uint32_t AddVertex(Vec3 position, Vec3 normal);

  MeshPtr ShareMesh() const;
};

}  // namespace boltara
