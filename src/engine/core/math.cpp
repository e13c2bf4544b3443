/*
 * Builds rotations, transforms and enclosing boxes on top of glm. Normalized turns a vector too
 * short to have a direction into zero, and LookRotation and FromToRotation test for that zero to
 * catch input that gives no usable axis. EulerAngles undoes the order of turns that Euler applies.
 */
#include "engine/core/math.h"

#include <limits>

namespace boltara {

bool Approximately(float a, float b) {
  // Relative to the larger value: near 1000 it is about 0.001. The floor keeps it above zero, so
  // that 0 equals 0 under the strict comparison.
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The matrix's z column is (sin y cos x, -sin x, cos y cos x). Rounding can push the sine just
  // past 1, where asin would give NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about the same line: y takes all of it.
  if (std::abs(sinX) > 0.99999f) {
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
  }
  return glm::degrees(
      Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // With up parallel to forward the cross product vanishes and leaves no x axis to build on.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == Vec3(0) || to == Vec3(0)) return {};
  return glm::normalize(Quat(from, to));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 half = Extents();
  // The furthest a corner gets along each axis: a box with half sizes of 1, turned 45 degrees
  // about y, reaches about 1.41 in x and z.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return Around(Vec3(matrix * Vec4(Center(), 1)), reach * 2.0f);
}

}  // namespace boltara
