#pragma once

#include <array>

#include "engine/core/math.h"

namespace boltara {

namespace Vector2Extension {

// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);
inline Vec3 ToVector3(Vec2 v) { return {v, 0}; }

}  // namespace Vector2Extension

namespace Vector3Extension {

inline Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }

}  // namespace Vector3Extension

namespace BezierCurveExtension {

// A path that bulges near its start: to the left of the way for a positive height.
std::array<Vec3, 6> GetQuadraticBezierPoints(Vec3 startPoint, Vec3 endPoint, float curveHeight);

}  // namespace BezierCurveExtension

}  // namespace boltara
