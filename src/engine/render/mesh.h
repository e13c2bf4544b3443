#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// Triangles as plain data. Once shared as a MeshPtr a mesh never changes, so the renderer uploads
// it once; objects that share one mesh are drawn together.
//
// The outside of a triangle a, b, c is where cross(b - a, c - a) points: seen from there, in our
// left-handed space, it runs clockwise. The inside is not drawn.
struct Mesh {
  Mesh() = default;
  // glm's vectors do not say that copying them cannot throw, so without these a growing vector
  // of meshes, or of solids that hold them, would copy each one whole.
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(Mesh&&) noexcept = default;
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = default;

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // One for each position, of length 1.
  std::vector<Rgba> colors;  // One for each position, or none for white. Times the object's colour.
  std::vector<std::uint32_t> indices;
  Bounds bounds;

  void RecalculateBounds();
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace boltara
