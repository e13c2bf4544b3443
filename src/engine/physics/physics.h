#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace boltara {

class Collider;
class Node;

// Good for the frame in which it was found.
struct RayHit {
  Collider* collider = nullptr;
  float distance = 0;
  Vec3 point;
  Vec3 normal;

  Node& GetNode() const;
};

// Queries are exact and see every node where it is right now. They pass through triggers, and
// through a convex piece in which they start. A collider is hit once at most, and of two hits at
// the same distance the older collider's comes first.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance,
                                       LayerMask layers = kAllLayers);
  // The nearest hit on the way from one point to another.
  static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers);
  // Fills the buffer with the nearest hits, nearest first, and returns the part that it filled.
  static std::span<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                                      std::span<RayHit> buffer);
  // The first thing that a ball touches on its way along the ray.
  static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                          LayerMask layers = kAllLayers);

  // A frame is simulated in equal steps no longer than this, so that bodies always end it on time
  // and need no interpolation.
  static void SetFixedStep(float seconds);
};

}  // namespace boltara
