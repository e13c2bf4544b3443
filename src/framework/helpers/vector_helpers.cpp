/*
 * Rotates a 2D vector and samples a curved path between two points.
 */
#include "framework/helpers/vector_helpers.h"

namespace boltara {

Vec2 Vector2Extension::Rotate(Vec2 v, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

std::array<Vec3, 6> BezierCurveExtension::GetQuadraticBezierPoints(Vec3 startPoint, Vec3 endPoint,
                                                                   float curveHeight) {
  constexpr float kControlAlong = 0.2f;
  const Vec3 way = endPoint - startPoint;
  const Vec3 left = Normalized({-way.y, way.x, 0});
  // The curve gets at most half of this sideways offset, at t = 0.5, so a height of 10 bulges by
  // 5.
  const Vec3 control = startPoint + way * kControlAlong + left * curveHeight;

  std::array<Vec3, 6> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Dividing by 5 gives the end samples t = 0 and t = 1, so the path includes both given points.
    const float t = static_cast<float>(i) / (points.size() - 1);
    points[i] = (1 - t) * (1 - t) * startPoint + 2 * t * (1 - t) * control + t * t * endPoint;
  }
  return points;
}

}  // namespace boltara
