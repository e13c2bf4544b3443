/*
 * Measures, checks and splits loops of points in a plane, insets them, and readies them for
 * drawing. The sign of Turn tells left from right throughout, which has a fixed meaning only on an
 * anticlockwise loop, so outlines should pass through Tidied first. Triangles cuts a loop up by
 * point index, and ConvexCells glues those triangles together again while the result stays convex.
 * Inset and Shaded both see a point's two edges through Corner and keep to the same point indices,
 * so their results can be matched. The last functions make curves and plain shapes.
 */
#include "engine/geometry/outline.h"

#include <limits>
#include <numeric>

namespace boltara::outline {
namespace {

constexpr float kEpsilon = 1e-6f;
// The cosine of the sharpest corner that is still shaded as a curve: 48 degrees less a little.
constexpr float kSmoothCosine = 0.69f;

using Loop = std::vector<size_t>;

bool Coincide(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; }
// A quarter turn clockwise. On an anticlockwise loop that points out of the body: a bottom edge
// running along (1, 0) gives (0, -1).
Vec2 OutwardNormal(Vec2 direction) { return {direction.y, -direction.x}; }

bool IsConvex(const Outline& points, const Loop& loop) {
  const size_t n = loop.size();
  for (size_t i = 0; i < n; ++i) {
    // Straight corners pass, as do right turns too slight to tell from rounding.
    if (Turn(points[loop[i]], points[loop[(i + 1) % n]], points[loop[(i + 2) % n]]) < -kEpsilon) {
      return false;
    }
  }
  return true;
}

Loop WholeLoop(const Outline& points) {
  Loop loop(points.size());
  std::iota(loop.begin(), loop.end(), size_t{0});
  return loop;
}

bool IsEar(const Outline& points, const Loop& loop, std::array<size_t, 3> ear) {
  const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
  // The corner must turn left, and no other point may lie in the triangle or on its border. The
  // ear's own corners are skipped by index, so a second point at the same place still blocks it.
  return Turn(a, b, c) > kEpsilon && std::ranges::none_of(loop, [&](size_t i) {
           const Vec2 p = points[i];
           return i != ear[0] && i != ear[1] && i != ear[2] && Turn(a, b, p) > -kEpsilon &&
                  Turn(b, c, p) > -kEpsilon && Turn(c, a, p) > -kEpsilon;
         });
}

// The two loops as one, or nothing when they share no edge.
Loop Joined(Loop a, Loop b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Two anticlockwise loops run along a shared edge in opposite directions. For {0, 1, 2} and
      // {0, 2, 3} that edge is 2-0: the first loop is turned to end with it, the second becomes
      // {2, 3, 0}, and its middle is appended to give {0, 1, 2, 3}.
      if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;
      std::ranges::rotate(a, a.begin() + static_cast<std::ptrdiff_t>(i + 1));
      std::ranges::rotate(b, b.begin() + static_cast<std::ptrdiff_t>(j + 1));
      a.insert(a.end(), b.begin() + 1, b.end() - 1);
      return a;
    }
  }
  return {};
}

// The two edges that meet at a point.
struct Corner {
  Corner(const Outline& points, size_t i) : at(points[i]) {
    // Both neighbours must lie apart from the point, since the edge lengths are divisors below.
    const Vec2 before = at - points[(i + points.size() - 1) % points.size()];
    const Vec2 after = points[(i + 1) % points.size()] - at;
    inLength = glm::length(before);
    outLength = glm::length(after);
    in = before / inLength;
    out = after / outLength;
  }

  Vec2 at, in, out;
  float inLength = 0, outLength = 0;
};

}  // namespace

Outline Tidied(Outline points) {
  points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
  // unique compares neighbours in the list, so the pair that closes the loop needs its own test.
  // The size check keeps a lone point from being compared with itself.
  if (points.size() > 1 && Coincide(points.front(), points.back())) points.pop_back();
  if (Area(points) < 0) std::ranges::reverse(points);
  return points;
}

bool IsSimple(const Outline& points) {
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      const Vec2 a = points[i], b = points[i + 1], c = points[j], d = points[(j + 1) % n];
      // Edges cross when each has the other's ends on opposite sides. Touching gives a product of
      // about zero and doesn't count, which also lets the last edge meet the first at their common
      // point.
      if (Turn(a, b, c) * Turn(a, b, d) < -1e-12f && Turn(c, d, a) * Turn(c, d, b) < -1e-12f) {
        return false;
      }
    }
  }
  return std::abs(Area(points)) > kEpsilon;
}

float Area(const Outline& points) {
  float twice = 0;
  // A fan from the first point. Its triangles are signed, so what a hollow corner adds too much is
  // taken off again by another one.
  for (size_t i = 2; i < points.size(); ++i) twice += Turn(points[0], points[i - 1], points[i]);
  return twice / 2;
}

float Perimeter(const Outline& points) {
  float length = 0;
  for (size_t i = 0; i < points.size(); ++i)
    length += glm::distance(points[i], points[(i + 1) % points.size()]);
  return length;
}

// Twice the signed area of the triangle abc, so limits compared with it are areas, not angles.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

std::vector<std::array<size_t, 3>> Triangles(const Outline& points) {
  std::vector<std::array<size_t, 3>> triangles;
  Loop loop = WholeLoop(points);
  if (IsConvex(points, loop)) {
    for (size_t i = 2; i < loop.size(); ++i) triangles.push_back({0, i - 1, i});
    return triangles;
  }
  // The ear with the shortest cut goes first, which avoids slivers.
  while (loop.size() >= 3) {
    const size_t n = loop.size();
    const auto earAt = [&](size_t i) {
      return std::array{loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n]};
    };
    // An index past the end stands for no ear found.
    size_t best = n;
    float shortest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < n; ++i) {
      const float cut = glm::distance(points[earAt(i)[0]], points[earAt(i)[2]]);
      // The cheap length test goes first and spares most walks over the loop in IsEar.
      if (cut < shortest && IsEar(points, loop, earAt(i))) {
        best = i;
        shortest = cut;
      }
    }
    if (best == n) break;  // What is left has no area.
    triangles.push_back(earAt(best));
    loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return triangles;
}

std::vector<Outline> ConvexCells(const Outline& points) {
  if (IsConvex(points, WholeLoop(points))) return {points};
  std::vector<Loop> loops;
  for (const auto& triangle : Triangles(points)) {
    Loop grown(triangle.begin(), triangle.end());
    // The new triangle swallows the earlier loops it can join, and `grown` changes as it does, so
    // later loops are tried against the larger shape. Joined works on copies, so a union that
    // isn't convex leaves both loops as they were.
    std::erase_if(loops, [&](const Loop& other) {
      Loop joined = Joined(grown, other);
      if (joined.empty() || !IsConvex(points, joined)) return false;
      grown = std::move(joined);
      return true;
    });
    loops.push_back(std::move(grown));
  }
  std::vector<Outline> cells;
  for (const Loop& loop : loops) {
    Outline& cell = cells.emplace_back();
    for (const size_t i : loop) cell.push_back(points[i]);
  }
  return cells;
}

Outline Inset(const Outline& points, float distance) {
  constexpr float kMitreLimit = 0.15f;
  Outline inset;
  for (size_t i = 0; i < points.size(); ++i) {
    const Corner corner(points, i);
    // Dividing by 1 + cos of the turn moves both edges by exactly the distance. At a square corner
    // the divisor is 1 and the point moves by the distance along both axes. At a hairpin it would
    // near zero and fling the point far away, so the limit holds the move to about 3.7 times the
    // distance.
    const float spread = std::max(1 + glm::dot(corner.in, corner.out), kMitreLimit);
    inset.push_back(corner.at - OutwardNormal(corner.in + corner.out) * (distance / spread));
  }
  return inset;
}

std::vector<Vertex> Shaded(const Outline& points, float bevel) {
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < points.size(); ++i) {
    const Corner corner(points, i);
    const Vec2 before = OutwardNormal(corner.in), after = OutwardNormal(corner.out);
    if (glm::dot(corner.in, corner.out) > kSmoothCosine) {
      // The longer edge has more say, so that a flat side beside a curve stays flat.
      const Vec2 normal = glm::normalize(before * corner.inLength + after * corner.outLength);
      vertices.push_back({corner.at, normal, i});
      continue;
    }
    // True at a left turn, where the body bulges. An inner corner gets no setback: its two
    // vertices share a place and differ in normal. Taking at most 0.4 of the shorter edge keeps
    // the bevels at both ends of an edge from meeting.
    const bool outer = glm::dot(before, corner.out) < 0;
    const float setback =
        outer ? std::min(bevel, 0.4f * std::min(corner.inLength, corner.outLength)) : 0;
    vertices.push_back({corner.at - corner.in * setback, before, i});
    vertices.push_back({corner.at + corner.out * setback, after, i});
  }
  return vertices;
}

Outline Smoothed(const Outline& points, bool closed) {
  constexpr int kSteps = 3;
  const int n = static_cast<int>(points.size());
  // Reaches from one before the first point to one past the last: a closed curve wraps round, an
  // open one repeats its end point.
  const auto at = [&](int i) { return points[closed ? (i + n) % n : std::clamp(i, 0, n - 1)]; };
  Outline curve;
  for (int i = 0; i < (closed ? n : n - 1); ++i) {
    const Vec2 a = at(i), b = at(i + 1);
    const float length = glm::distance(a, b);
    // A doubled point has no span of its own. The spans beside it then find their own end as the
    // outer neighbour, so their tangents run straight along them and the corner stays sharp.
    if (Coincide(a, b)) continue;
    // Tangents are as long as their own span, so uneven spacing makes no loops.
    const auto tangent = [&](Vec2 chord) {
      return chord * (length / std::max(glm::length(chord), kEpsilon));
    };
    const Vec2 start = tangent(b - at(i - 1)), end = tangent(at(i + 2) - a);
    for (int step = 0; step < kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps, s = 1 - t;
      // A cubic Hermite curve from a to b. The point at t = 1 is left to the next span, which
      // starts there, so four closed points give twelve.
      curve.push_back(Lerp(a, b, t * t * (3 - 2 * t)) + start * (t * s * s) - end * (t * t * s));
    }
  }
  if (!closed && n > 0) curve.push_back(points.back());
  return curve;
}

Outline Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int segments) {
  Outline points;
  // Yields one point more than there are segments, which must be above zero.
  for (int i = 0; i <= segments; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(segments);
    const float angle = glm::radians(Lerp(fromDegrees, toDegrees, share));
    points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

Outline Circle(Vec2 center, float radius, int segments) {
  // Starting half a step round turns sides rather than corners to the axes: four segments put
  // points at 45, 135, 225 and 315 degrees. The sides thus lie a little inside the radius.
  const float halfStep = 180.0f / static_cast<float>(segments);
  Outline points = Arc(center, Vec2(radius), halfStep, halfStep + 360, segments);
  points.pop_back();
  return points;
}

Outline Rectangle(Vec2 size) {
  const Vec2 half = size * 0.5f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline Star(int tips, float outerRadius, float innerRadius) {
  // Five tips take ten steps of 36 degrees on a unit circle, starting at the top. Even points
  // become tips, and the last is dropped because it repeats the first.
  Outline points = Arc({0, 0}, {1, 1}, 90, 450, tips * 2);
  points.pop_back();
  for (size_t i = 0; i < points.size(); ++i) points[i] *= i % 2 == 0 ? outerRadius : innerRadius;
  return points;
}

}  // namespace boltara::outline
