/*
 * Builds convex solids out of corners, edges, outward planes and a bounding box. Boxes and hulls
 * fill their vertices first, because a plane gets its offset from the vertices present when it is
 * added. Both then take the six axis planes, and a hull adds those of its faces, leaving out
 * directions it already has. A ball stays without planes, which is what marks it as one.
 */
#include "engine/physics/convex.h"

#include <limits>
#include <stdexcept>

#include <LinearMath/btConvexHullComputer.h>

namespace boltara {
namespace {

// Adds the plane that touches the solid from that side, unless there is one already.
void AddPlane(Convex& convex, Vec3 normal) {
  constexpr float kSameDirection = 1e-4f;
  const auto isSame = [&](const Convex::Plane& plane) {
    const Vec3 difference = plane.normal - normal;
    return glm::dot(difference, difference) < kSameDirection * kSameDirection;
  };
  if (std::ranges::any_of(convex.planes, isSame)) return;
  float offset = std::numeric_limits<float>::lowest();
  for (const Vec3& vertex : convex.vertices) offset = std::max(offset, glm::dot(normal, vertex));
  convex.planes.push_back({normal, offset});
}

// They also close a hull that is flat, whose own faces would bound an endless slab.
void AddBoundingPlanes(Convex& convex) {
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    AddPlane(convex, axis);
    AddPlane(convex, -axis);
  }
}

// Sums the cross products of a fan of triangles from the first corner, so the result points along
// the face normal and is twice the area long.
Vec3 FaceArea(const Convex& convex, const btConvexHullComputer::Edge& first) {
  const Vec3 corner = convex.vertices[first.getSourceVertex()];
  Vec3 area;
  for (auto* edge = first.getNextEdgeOfFace(); edge != &first; edge = edge->getNextEdgeOfFace()) {
    area += glm::cross(convex.vertices[edge->getSourceVertex()] - corner,
                       convex.vertices[edge->getTargetVertex()] - corner);
  }
  return area;
}

}  // namespace

Convex Convex::Box(Vec3 size, Vec3 center) {
  Convex box;
  box.bounds = Bounds::Around(center, glm::abs(size));
  // Each bit of the number picks min or max on one axis: corner 5 has the greatest x and z and the
  // least y.
  for (int corner = 0; corner < 8; ++corner) {
    box.vertices.push_back(
        glm::mix(box.bounds.min, box.bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    for (const int axis : {1, 2, 4}) {
      if (!(corner & axis)) box.edges.push_back({corner, corner | axis});
    }
  }
  AddBoundingPlanes(box);
  return box;
}

Convex Convex::Ball(float radius, Vec3 center) {
  return {
      .vertices = {center}, .radius = radius, .bounds = Bounds::Around(center, Vec3(2 * radius))};
}

Convex Convex::Hull(std::span<const Vec3> points) {
  if (points.empty()) throw std::invalid_argument("A convex hull needs points");
  btConvexHullComputer computer;
  computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

  // The computer's own vertices are rounded to a grid.
  Convex hull{.bounds = {points[0], points[0]}};
  for (const Vec3& point : points) hull.bounds.Enclose(point);
  for (int i = 0; i < computer.vertices.size(); ++i) {
    // Kept in the computer's order, so the vertex numbers in its edges and faces fit this list
    // too.
    hull.vertices.push_back(points[computer.original_vertex_index[i]]);
  }
  for (int i = 0; i < computer.edges.size(); ++i) {
    const int from = computer.edges[i].getSourceVertex(), to = computer.edges[i].getTargetVertex();
    // Bullet stores an edge once in each direction; 3 to 7 is kept and 7 to 3 dropped.
    if (from < to) hull.edges.push_back({from, to});
  }
  AddBoundingPlanes(hull);
  for (int i = 0; i < computer.faces.size(); ++i) {
    const Vec3 area = FaceArea(hull, computer.edges[computer.faces[i]]);
    // A face without area has no direction to normalize.
    if (glm::dot(area, area) > 0) AddPlane(hull, glm::normalize(area));
  }
  return hull;
}

Bounds Convex::BoundsAt(const Placement& placement) const {
  if (!IsBall()) return placement.ToWorld(bounds);
  // With radius 0.5 and a largest scale of 2, the box is 2 wide on each axis.
  return Bounds::Around(placement.ToWorld(vertices[0]), Vec3(2 * radius * placement.largestScale));
}

ConvexPieces MakeHulls(std::span<const std::vector<Vec3>> pointLists) {
  auto hulls = std::make_shared<std::vector<Convex>>();
  for (const auto& points : pointLists) hulls->push_back(Convex::Hull(points));
  return hulls;
}

}  // namespace boltara
