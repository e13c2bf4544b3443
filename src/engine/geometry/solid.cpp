/*
 * Changes a body's drawn triangles and its colliding pieces together, so that both keep describing
 * the same shape. Triangles enter through AddTriangle, which sorts out their winding from the
 * vertex normals, so the code that builds caps and clipped faces need not care about order. Cut
 * builds a fresh solid from the clipped triangles, closes it, and then replaces the old one.
 * AddVertex and AddTriangle leave colours and bounds alone, so Paint and RecalculateBounds come
 * after the last vertex.
 */
#include "engine/geometry/solid.h"

#include <array>
#include <type_traits>

namespace boltara {

// A vector copies its elements when it grows unless their move is known not to throw, and here
// that would copy whole meshes.
static_assert(std::is_nothrow_move_constructible_v<Solid>, "levels move solids about a lot");
namespace {

// A flat convex polygon.
void AddCap(Solid& solid, const std::vector<Vec3>& corners, Vec3 normal) {
  // The cap gets vertices of its own, so its flat normal doesn't mix with the sides. Four corners
  // from index 10 give the fan 10, 11, 12 and 10, 12, 13.
  const auto first = static_cast<std::uint32_t>(solid.mesh.positions.size());
  for (const Vec3& corner : corners) {
    const std::uint32_t index = solid.AddVertex(corner, normal);
    if (index >= first + 2) solid.AddTriangle(first, index - 1, index);
  }
}

// Copies the triangles in the half-space into `kept`, and answers the points where they were cut.
std::vector<Vec3> ClipTriangles(const Mesh& mesh, const HalfSpace& keep, Solid& kept) {
  // Entries of dropped vertices stay 0 and aren't read, because the loop below asks for a new
  // number only after the same distance test.
  std::vector<std::uint32_t> renumbered(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    if (keep.Distance(mesh.positions[i]) > 0) continue;
    renumbered[i] = kept.AddVertex(mesh.positions[i], mesh.normals[i]);
  }
  std::vector<Vec3> rim;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    // A plane leaves at most four corners of a triangle: two kept and two cut.
    std::array<std::uint32_t, 4> loop{};
    size_t count = 0;
    for (size_t k = 0; k < 3; ++k) {
      const std::uint32_t a = mesh.indices[first + k], b = mesh.indices[first + (k + 1) % 3];
      const float da = keep.Distance(mesh.positions[a]), db = keep.Distance(mesh.positions[b]);
      if (da <= 0) loop[count++] = renumbered[a];
      if ((da <= 0) == (db <= 0)) continue;
      // The ends lie on different sides, so the divisor isn't zero: distances of -1 and 3 give
      // 0.25. An edge shared by two triangles is cut once in each, so the rim holds repeats.
      const float t = da / (da - db);
      rim.push_back(Lerp(mesh.positions[a], mesh.positions[b], t));
      loop[count++] =
          kept.AddVertex(rim.back(), Normalized(Lerp(mesh.normals[a], mesh.normals[b], t)));
    }
    for (size_t k = 2; k < count; ++k) kept.AddTriangle(loop[0], loop[k - 1], loop[k]);
  }
  return rim;
}

}  // namespace

Solid& Solid::Transform(const Mat4& matrix) {
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vec3& position : mesh.positions) position = matrix * Vec4(position, 1);
  for (Vec3& normal : mesh.normals) normal = glm::normalize(forNormals * normal);
  // Mirroring turns triangles inside out. Reversing the whole list reverses each group of three as
  // well: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0.
  if (glm::determinant(forNormals) < 0) std::ranges::reverse(mesh.indices);
  mesh.RecalculateBounds();
  for (Polyhedron& piece : pieces) piece.Transform(matrix);
  return *this;
}

Solid& Solid::Move(Vec3 offset) { return Transform(Compose(offset, Quat())); }
// Turns about the origin, not the body's centre, so its order with Move matters.
Solid& Solid::Turn(Quat rotation) { return Transform(Compose(Vec3(0), rotation)); }
Solid& Solid::Stretch(Vec3 factors) { return Transform(Compose(Vec3(0), Quat(), factors)); }

Solid& Solid::Paint(Rgba color) {
  mesh.colors.assign(mesh.positions.size(), color);
  return *this;
}

Solid& Solid::Add(const Solid& other) {
  const auto append = [](auto& to, const auto& from) {
    to.insert(to.end(), from.begin(), from.end());
  };
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  append(mesh.positions, other.mesh.positions);
  append(mesh.normals, other.mesh.normals);
  // Colours are either absent or one per vertex. If one side has none, its stretch is filled with
  // the default value, before or after the other's.
  if (!mesh.colors.empty() || !other.mesh.colors.empty()) {
    mesh.colors.resize(first);
    append(mesh.colors, other.mesh.colors);
    mesh.colors.resize(mesh.positions.size());
  }
  for (const std::uint32_t index : other.mesh.indices) mesh.indices.push_back(first + index);
  mesh.RecalculateBounds();
  append(pieces, other.pieces);
  return *this;
}

Solid& Solid::Add(Solid&& other) {
  // The pieces are taken out first, so the call below, which picks the copying overload, copies
  // just the mesh.
  std::vector<Polyhedron> taken = std::move(other.pieces);
  other.pieces.clear();
  Add(other);
  pieces.insert(pieces.end(), std::make_move_iterator(taken.begin()),
                std::make_move_iterator(taken.end()));
  return *this;
}

Solid& Solid::Cut(const HalfSpace& keep) {
  Solid kept;
  std::vector<Vec3> rim = ClipTriangles(mesh, keep, kept);
  // The cut of a convex body is its rim, bevels and all. Any other may have holes and bays.
  const bool convex = pieces.size() == 1;
  if (convex) {
    SortAround(rim, keep.normal);
    AddCap(kept, rim, keep.normal);
  }
  for (Polyhedron& piece : pieces) {
    // Cut stands first because it must run for a convex solid too. When it answers true, the new
    // face is the last one and serves as the cap.
    if (piece.Cut(keep) && !convex) AddCap(kept, piece.Faces().back().corners, keep.normal);
    if (!piece.IsEmpty()) kept.pieces.push_back(std::move(piece));
  }
  // Follows the caps, so that their vertices are painted too.
  if (!mesh.colors.empty()) kept.Paint(mesh.colors.front());
  kept.mesh.RecalculateBounds();
  return *this = std::move(kept);
}

void Solid::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 area =
      glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  // Also guards the winding test below, which means nothing for a triangle without area.
  if (glm::dot(area, area) < 1e-14f) return;
  if (glm::dot(area, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::uint32_t Solid::AddVertex(Vec3 position, Vec3 normal) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// Hands out a copy, so later changes to the solid don't show in it.
MeshPtr Solid::ShareMesh() const { return std::make_shared<const Mesh>(mesh); }

}  // namespace boltara
