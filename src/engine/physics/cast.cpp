#include "engine/physics/cast.h"

#include <limits>

namespace boltara {
namespace {

constexpr float kRounding = 1e-4f;
// Far enough that a point of a face tests as inside, also at the end of a long ray.
constexpr float kBelowSurface = 5e-4f;

// Works from the ray's nearest point to the centre, which keeps its precision at long range.
std::optional<CastHit> EnterBall(const Ray& ray, Vec3 center, float radius) {
  const float along = glm::dot(center - ray.origin, ray.direction);
  const Vec3 miss = ray.At(along) - center;
  const float squaredHalfChord = radius * radius - glm::dot(miss, miss);
  if (squaredHalfChord < 0) return {};
  const float halfChord = std::sqrt(squaredHalfChord);
  return CastHit{along - halfChord, Normalized(miss - ray.direction * halfChord)};
}

// The side of the cylinder around an edge, without its ends.
std::optional<CastHit> EnterTube(const Ray& ray, Vec3 from, Vec3 to, float radius) {
  const Vec3 axis = Normalized(to - from);
  const auto across = [&](Vec3 vector) { return vector - axis * glm::dot(vector, axis); };
  const Vec3 direction = across(ray.direction);
  const float speed = glm::length(direction);
  if (speed < kRounding) return {};
  auto hit = EnterBall({across(ray.origin - from), direction / speed}, {}, radius);
  if (!hit) return {};
  hit->distance /= speed;
  const float along = glm::dot(ray.At(hit->distance) - from, axis);
  if (along < 0 || along > glm::distance(from, to)) return {};
  return hit;
}

std::optional<CastHit> EnterRim(const Convex& piece, const Placement& placement, const Cast& cast) {
  std::optional<CastHit> first;
  const auto consider = [&](const std::optional<CastHit>& hit) {
    if (hit && (!first || hit->distance < first->distance)) first = hit;
  };
  for (const Vec3& vertex : piece.vertices) {
    consider(EnterBall(cast.ray, placement.ToWorld(vertex), cast.radius));
  }
  for (const auto& [from, to] : piece.edges) {
    consider(EnterTube(cast.ray, placement.ToWorld(piece.vertices[from]),
                       placement.ToWorld(piece.vertices[to]), cast.radius));
  }
  return first;
}

// Clips the line by every plane, each moved out by the cast's radius. The distance is negative for
// a line that starts inside.
std::optional<CastHit> EnterPlanes(const Convex& piece, const Placement& placement,
                                   const Cast& cast, Vec3 origin, Vec3 direction) {
  float enter = std::numeric_limits<float>::lowest(), leave = cast.maxDistance;
  Vec3 normal;
  for (const Convex::Plane& plane : piece.planes) {
    float height = plane.Height(origin);
    if (cast.radius > 0) height -= cast.radius * glm::length(placement.NormalToWorld(plane.normal));
    const float climb = glm::dot(plane.normal, direction);
    if (climb == 0) {
      if (height > 0) return {};
    } else if (const float distance = -height / climb; climb > 0) {
      leave = std::min(leave, distance);
    } else if (distance > enter) {
      enter = distance;
      normal = plane.normal;
    }
    if (enter > leave || leave < 0) return {};
  }
  return CastHit{enter, glm::normalize(placement.NormalToWorld(normal))};
}

bool Contains(const Convex& piece, Vec3 point) {
  return std::ranges::all_of(piece.planes,
                             [&](const auto& plane) { return plane.Height(point) <= kRounding; });
}

std::optional<CastHit> Enter(const Convex& piece, const Placement& placement, const Cast& cast,
                             Vec3 origin, Vec3 direction) {
  if (piece.IsBall()) {
    return EnterBall(cast.ray, placement.ToWorld(piece.vertices[0]),
                     piece.radius * placement.largestScale + cast.radius);
  }
  const auto hit = EnterPlanes(piece, placement, cast, origin, direction);
  if (!hit || cast.radius == 0) return hit;
  // The moved planes stick out at the edges and corners, where the true surface is round.
  const Vec3 contact = cast.ray.At(hit->distance) - hit->normal * (cast.radius + kBelowSurface);
  return Contains(piece, placement.ToLocal(contact)) ? hit : EnterRim(piece, placement, cast);
}

}  // namespace

SlabTest::SlabTest(Vec3 origin, Vec3 direction, float margin)
    : _near(origin - (margin + kRounding)), _far(origin + (margin + kRounding)) {
  constexpr float kTiny = 1e-20f;
  for (int i = 0; i < 3; ++i) {
    _inverse[i] = 1 / (std::abs(direction[i]) < kTiny ? kTiny : direction[i]);
  }
}

std::optional<CastHit> CastAgainst(std::span<const Convex> pieces, const Placement& placement,
                                   Cast cast) {
  if (placement.isCollapsed) return {};
  // The direction keeps its scale, so distances along it are those of the world.
  const Vec3 origin = placement.ToLocal(cast.ray.origin);
  const Vec3 direction = placement.inverseBasis * cast.ray.direction;
  const glm::mat3 rows = glm::transpose(placement.inverseBasis);
  const float stretch =
      std::max({glm::length(rows[0]), glm::length(rows[1]), glm::length(rows[2])});
  const SlabTest line(origin, direction, cast.radius * stretch);

  std::optional<CastHit> first;
  for (const Convex& piece : pieces) {
    if (!piece.IsBall() && !line.Touches(piece.bounds, cast.maxDistance)) continue;
    const auto hit = Enter(piece, placement, cast, origin, direction);
    if (!hit || hit->distance < 0 || hit->distance > cast.maxDistance) continue;
    first = hit;
    cast.maxDistance = hit->distance;
  }
  return first;
}

}  // namespace boltara
