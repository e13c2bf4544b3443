/*
 * Keeps a convex body as a list of faces, each a plane with its corners, and cuts, moves and
 * measures it. The planes face outwards while the corners may run either way round, so the code
 * takes sides from the planes and sizes from the corners. Cut is the central step: it clips the
 * faces, gathers the points on the plane, and closes the hole with a face ordered by SortAround.
 * Intersection is a row of such cuts with the other body's planes. Whatever changes the corners
 * must end in UpdateBounds, because Volume and Intersection read the box.
 */
#include "engine/geometry/polyhedron.h"

#include <limits>
#include <numeric>
#include <tuple>

namespace boltara {
namespace {

// How thick a cutting plane is taken to be. Cut and ClipPolygon share it, so they agree on which
// points lie on the plane.
constexpr float kEpsilon = 2e-5f;
constexpr float kFar = std::numeric_limits<float>::max();

bool Coincide(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kEpsilon * kEpsilon; }

void DropRepeats(std::vector<Vec3>& loop) {
  // Finds repeats that are neighbours in the list, so the points must already be in order round
  // the loop.
  loop.erase(std::unique(loop.begin(), loop.end(), Coincide), loop.end());
  if (loop.size() > 1 && Coincide(loop.front(), loop.back())) loop.pop_back();
}

Vec3 Average(const std::vector<Vec3>& points) {
  return std::accumulate(points.begin(), points.end(), Vec3(0)) / static_cast<float>(points.size());
}

// Square to the polygon, and as long as its area.
Vec3 AreaVector(const std::vector<Vec3>& loop) {
  Vec3 sum(0);
  for (size_t i = 2; i < loop.size(); ++i) {
    sum += glm::cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
  }
  return sum * 0.5f;
}

// Clips a polygon, and adds to `rim` its points on the plane.
void ClipPolygon(std::vector<Vec3>& loop, const HalfSpace& keep, std::vector<Vec3>& rim) {
  // A polygon well inside has nothing to clip and no points for the rim. One that merely touches
  // the plane goes on, because its corners there belong to the rim.
  if (std::ranges::all_of(loop, [&](Vec3 p) { return keep.Distance(p) < -kEpsilon; })) return;
  std::vector<Vec3> kept;
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vec3 a = loop[i], b = loop[(i + 1) % loop.size()];
    const float da = keep.Distance(a), db = keep.Distance(b);
    if (da <= kEpsilon) kept.push_back(a);
    // A corner on the plane is its own rim point. An edge is split only when both its ends are
    // clear of the plane, or the same point would come up twice. With distances 1 and -3 the split
    // lies 1/4 of the way along.
    if (std::abs(da) <= kEpsilon) {
      rim.push_back(a);
    } else if (std::abs(db) > kEpsilon && da * db < 0) {
      kept.push_back(Lerp(a, b, da / (da - db)));
      rim.push_back(kept.back());
    }
  }
  loop = std::move(kept);
}

}  // namespace

Polyhedron::Polyhedron(std::vector<std::vector<Vec3>> polygons) {
  // The mean of the polygon centres lies inside a convex body, so it tells which side of each
  // plane is the inner one.
  Vec3 inside(0);
  for (const auto& polygon : polygons) inside += Average(polygon);
  inside /= static_cast<float>(polygons.size());

  _faces.reserve(polygons.size());
  for (auto& polygon : polygons) {
    DropRepeats(polygon);
    const Vec3 area = AreaVector(polygon);
    // Without area there is no direction to normalize.
    if (glm::length(area) < 1e-7f) continue;
    const Vec3 normal = glm::normalize(area);
    const HalfSpace plane{normal, glm::dot(normal, polygon[0])};
    _faces.push_back({plane.Distance(inside) > 0 ? plane.Flipped() : plane, std::move(polygon)});
  }
  UpdateBounds();
}

std::vector<Vec3> Polyhedron::Points() const {
  std::vector<Vec3> points;
  for (const Face& face : _faces) {
    points.insert(points.end(), face.corners.begin(), face.corners.end());
  }
  // Copies of a corner from different faces may differ by rounding, so points are compared by grid
  // cell, about 0.00024 wide. Sorting by cell brings equal ones together for unique.
  const auto cell = [](Vec3 p) {
    const glm::ivec3 rounded(p * 4096.0f + 0.37f);  // Keeps round numbers off the cell borders.
    return std::tuple(rounded.x, rounded.y, rounded.z);
  };
  std::ranges::sort(points, {}, cell);
  points.erase(std::ranges::unique(points, {}, cell).begin(), points.end());
  return points;
}

float Polyhedron::Volume() const {
  float volume = 0;
  for (const Face& face : _faces) {
    // Adds up pyramids from the box centre to the faces. The centre lies behind a plane at a
    // negative distance, hence the minus: a cube of side 2 gives 6 * 4 * 1 / 3 = 8.
    volume -= face.plane.Distance(_bounds.Center()) * glm::length(AreaVector(face.corners)) / 3;
  }
  return volume;
}

float Polyhedron::Reach(Vec3 direction) const {
  // An empty body answers -kFar, so Cut leaves it as it is.
  float reach = -kFar;
  for (const Face& face : _faces) {
    for (const Vec3& corner : face.corners) reach = std::max(reach, glm::dot(direction, corner));
  }
  return reach;
}

std::optional<Polyhedron::Crossing> Polyhedron::Cross(const Ray& ray) const {
  if (IsEmpty()) return {};
  // Starts with the whole line, and each plane trims one end of it. Distances count in lengths of
  // ray.direction, and a body behind the origin is still answered, with both of them negative.
  Crossing crossing{-kFar, kFar, {}};
  for (const Face& face : _faces) {
    const float distance = face.plane.Distance(ray.origin);
    const float speed = glm::dot(face.plane.normal, ray.direction);
    // A line along the plane can't cross it, so it either misses the body or isn't limited by this
    // face.
    if (std::abs(speed) < 1e-7f) {
      if (distance > 0) return {};
      continue;
    }
    const float at = -distance / speed;
    if (speed > 0) {
      crossing.leave = std::min(crossing.leave, at);
    } else if (at > crossing.enter) {
      crossing.enter = at;
      crossing.normal = face.plane.normal;
    }
    if (crossing.enter > crossing.leave) return {};
  }
  return crossing;
}

void Polyhedron::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals square to their faces under uneven scaling, and pointing
  // outwards under mirroring. The matrix must have an inverse.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Face& face : _faces) {
    for (Vec3& corner : face.corners) corner = matrix * Vec4(corner, 1);
    face.plane.normal = glm::normalize(forNormals * face.plane.normal);
    // Needs both the moved corner and the new normal, so it comes last.
    face.plane.offset = glm::dot(face.plane.normal, face.corners[0]);
  }
  UpdateBounds();
}

bool Polyhedron::Cut(const HalfSpace& keep) {
  // False covers two outcomes: nothing was cut off, or nothing is left. Callers tell them apart
  // with IsEmpty.
  if (Reach(keep.normal) <= keep.offset + kEpsilon) return false;
  if (Reach(-keep.normal) <= -keep.offset + kEpsilon) {
    *this = {};
    return false;
  }
  std::vector<Vec3> rim;
  for (Face& face : _faces) ClipPolygon(face.corners, keep, rim);
  std::erase_if(_faces, [](const Face& face) { return face.corners.size() < 3; });
  // Neighbouring faces report the same rim points, so counting them makes sense only once this has
  // dropped the repeats.
  SortAround(rim, keep.normal);
  const bool capped = rim.size() >= 3;
  if (capped) _faces.push_back({keep, std::move(rim)});
  UpdateBounds();
  return capped;
}

Polyhedron Polyhedron::Intersection(const Polyhedron& other, float margin) const {
  const Bounds reach{other._bounds.min + margin, other._bounds.max - margin};
  if (other.IsEmpty() || !BoundsTouch(_bounds, reach)) return {};
  Polyhedron shared = *this;
  for (const Face& face : other._faces) {
    // The normal has length 1, so the margin is a true distance: an offset of 1 with a margin of
    // 0.1 cuts at 0.9.
    const HalfSpace keep{face.plane.normal, face.plane.offset - margin};
    // How far the box reaches along the normal. If its centre lies at least that deep behind the
    // plane, nothing can stick out, and Cut need not visit the corners.
    const float boxReach = glm::dot(glm::abs(keep.normal), shared._bounds.Extents());
    if (keep.Distance(shared._bounds.Center()) > -boxReach) shared.Cut(keep);
    if (shared.IsEmpty()) break;
  }
  return shared;
}

void Polyhedron::UpdateBounds() {
  // Starts from a real corner, since a box begun at zero would take in the origin.
  _bounds = IsEmpty() ? Bounds{} : Bounds{_faces[0].corners[0], _faces[0].corners[0]};
  for (const Face& face : _faces) {
    for (const Vec3& corner : face.corners) _bounds.Enclose(corner);
  }
}

bool BoundsTouch(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

void SortAround(std::vector<Vec3>& points, Vec3 normal) {
  if (points.empty()) return;
  const Vec3 center = Average(points);
  // Near the vertical, the cross product with kUp would shrink towards zero, so another axis steps
  // in.
  const Vec3 u = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
  const Vec3 v = glm::cross(normal, u);
  // Each angle is worked out once rather than in every comparison.
  std::vector<std::pair<float, Vec3>> turned;
  turned.reserve(points.size());
  for (const Vec3& p : points) {
    turned.emplace_back(std::atan2(glm::dot(p - center, v), glm::dot(p - center, u)), p);
  }
  std::ranges::sort(turned, {}, &std::pair<float, Vec3>::first);
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = turned[i].second;
  // Copies of a point now stand side by side. Those either side of half a turn may land at
  // opposite ends of the list, which DropRepeats also compares.
  DropRepeats(points);
}

}  // namespace boltara
