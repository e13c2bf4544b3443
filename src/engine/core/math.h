#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x to the right, y up, z away from the viewer. Angles are in degrees.
// Screen points are pixels from the bottom left.
namespace boltara {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped, so that an ease may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Equal up to the rounding that float arithmetic leaves behind.
bool Approximately(float a, float b);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

// An sRGB colour with straight alpha.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Rgba operator+(Rgba o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Rgba operator-(Rgba o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Rgba operator*(Rgba o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Rgba&) const = default;
};

struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  static Bounds Around(Vec3 center, Vec3 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  void Enclose(Vec3 point) { Enclose({point, point}); }
  void Enclose(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace boltara
