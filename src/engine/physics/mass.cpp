/*
 * Treats each piece as its transformed bounding box, weighted by volume, and keeps those boxes so
 * that inertia can be asked for about any axis later.
 */
#include "engine/physics/mass.h"

#include "engine/physics/collider.h"

namespace boltara {

MassDistribution::MassDistribution(std::span<Collider* const> colliders, Vec3 fallback) {
  Vec3 moment;
  for (const Collider* collider : colliders) {
    const Placement& placement = collider->GetPlacement();
    for (const Convex& piece : collider->Pieces()) {
      Lump lump{.center = placement.ToWorld(piece.bounds.Center()), .edges = placement.basis};
      for (int i = 0; i < 3; ++i) lump.edges[i] *= piece.bounds.Size()[i];
      // A mirrored basis has a negative determinant.
      lump.volume = std::abs(glm::determinant(lump.edges));
      moment += lump.center * lump.volume;
      _volume += lump.volume;
      _lumps.push_back(lump);
    }
  }
  _center = _volume > 0 ? moment / _volume : fallback;
}

float MassDistribution::InertiaAbout(Vec3 pivot, Vec3 axis) const {
  constexpr float kSmallest = 0.01f;
  const auto squaredAcross = [&](Vec3 vector) {
    const Vec3 across = glm::cross(vector, axis);
    return glm::dot(across, across);
  };
  if (_volume <= 0) return kSmallest;
  float inertia = 0;
  for (const Lump& lump : _lumps) {
    float own = 0;
    // For a cube of side 1 about an axis along an edge, two edges lie across it and give 2/12.
    for (int i = 0; i < 3; ++i) own += squaredAcross(lump.edges[i]) / 12;
    inertia += (own + squaredAcross(lump.center - pivot)) * lump.volume;
  }
  // Dividing by the volume brings the mass to 1.
  return std::max(inertia / _volume, kSmallest);
}

}  // namespace boltara
