/*
 * Derives from one matrix the inverse and scale that queries need.
 */
#include "engine/physics/placement.h"

namespace boltara {

Placement::Placement(const Mat4& localToWorld) : basis(localToWorld), origin(localToWorld[3]) {
  constexpr float kSmallestVolume = 1e-18f;
  largestScale = std::sqrt(std::max(
      {glm::dot(basis[0], basis[0]), glm::dot(basis[1], basis[1]), glm::dot(basis[2], basis[2])}));
  // Written as a negation so that a determinant that is not a number counts as collapsed too;
  // inverseBasis then stays the identity.
  isCollapsed = !(std::abs(glm::determinant(basis)) > kSmallestVolume);
  if (!isCollapsed) inverseBasis = glm::inverse(basis);
}

Placement Placement::Inverse() const {
  Mat4 inverse(inverseBasis);
  inverse[3] = Vec4(ToLocal(Vec3(0)), 1);
  return Placement(inverse);
}

Bounds Placement::ToWorld(const Bounds& local) const {
  const Vec3 half = local.Extents();
  // Absolute values add up to the farthest corner: a square with half sides of 1, turned by 45
  // degrees, reaches 1.41.
  const Vec3 reach =
      glm::abs(basis[0]) * half.x + glm::abs(basis[1]) * half.y + glm::abs(basis[2]) * half.z;
  const Vec3 center = ToWorld(local.Center());
  return {center - reach, center + reach};
}

}  // namespace boltara
