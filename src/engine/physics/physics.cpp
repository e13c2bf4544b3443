/*
 * Answers ray and sphere queries with one search: a ray is a sphere of radius 0, and a single
 * nearest hit is a buffer of one. The search goes through the collider set, tests the world box
 * before the exact pieces, and sorts hits into the caller's buffer as they come.
 */
#include "engine/physics/physics.h"

#include "engine/physics/cast.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/simulation.h"

namespace boltara {
namespace {

bool Precedes(const RayHit& a, const RayHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->InstanceId() < b.collider->InstanceId();
}

std::span<RayHit> NearestHits(Cast cast, LayerMask layers, std::span<RayHit> buffer) {
  size_t count = 0;
  if (buffer.empty() || cast.ray.direction == Vec3(0)) return {};
  const SlabTest line(cast.ray.origin, cast.ray.direction, cast.radius);
  ColliderSet::Get().ForEach(layers, [&](Collider& collider, const Bounds& bounds) {
    if (!line.Touches(bounds, cast.maxDistance)) return;
    const auto found = CastAgainst(collider.Pieces(), collider.GetPlacement(), cast);
    if (!found) return;
    // The ball's centre is one radius from the surface, along the normal.
    const RayHit hit{&collider, found->distance,
                     cast.ray.At(found->distance) - found->normal * cast.radius, found->normal};
    if (count < buffer.size()) {
      ++count;
    } else if (!Precedes(hit, buffer.back())) {
      return;
    }
    size_t place = count - 1;
    // With room for two, holding 3 and 7, a hit at 5 overwrites the 7; one at 2 would also push
    // the 3 back.
    for (; place > 0 && Precedes(hit, buffer[place - 1]); --place)
      buffer[place] = buffer[place - 1];
    buffer[place] = hit;
    // Once the buffer is full, nothing beyond its last hit matters, so the shorter cast turns away
    // more boxes early.
    if (count == buffer.size()) cast.maxDistance = buffer.back().distance;
  });
  return buffer.first(count);
}

}  // namespace

Node& RayHit::GetNode() const { return collider->GetNode(); }

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
  return Raycast({from, Normalized(to - from)}, glm::distance(from, to), layers);
}

std::span<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                                      std::span<RayHit> buffer) {
  return NearestHits({ray, 0, maxDistance}, layers, buffer);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                          LayerMask layers) {
  RayHit hit;
  if (NearestHits({ray, radius, maxDistance}, layers, {&hit, 1}).empty()) return {};
  return hit;
}

void Physics::SetFixedStep(float seconds) { Simulation::Get().fixedStep = seconds; }

}  // namespace boltara
