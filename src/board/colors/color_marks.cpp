/*
 * Supplies a fixed shape for each playable colour and an ink to draw it with. The shape functions
 * build polygons from arcs, rectangles and computed corners, and MarkTable gathers them by colour.
 * Of returns references into that shared table, while InkOn needs the ColorConfig service for the
 * base colour.
 */
#include "board/colors/color_marks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "board/colors/color_config.h"
#include "engine/core/global.h"

namespace boltara {
namespace {

using namespace outline;

Outline Reversed(Outline points) {
  std::ranges::reverse(points);
  return points;
}

Outline Joined(Outline first, const Outline& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Outline Moved(Outline points, Vec2 by) {
  for (Vec2& point : points) point += by;
  return points;
}

std::vector<Outline> Triangle() {
  Outline points = Arc({0, -0.06f}, Vec2(0.94f), 90, 450, 3);
  // A full turn from 90 to 450 degrees ends where it began, so the doubled corner is dropped,
  // leaving those at 90, 210 and 330 degrees.
  points.pop_back();
  return {points};
}

std::vector<Outline> Drop() {
  // Round at the bottom, running out to a point at the top along the circle's tangents.
  return {Joined(Arc({0, -0.3f}, Vec2(0.62f), 150.3f, 389.7f, 16), {{0, 0.95f}})};
}

std::vector<Outline> Ring() {
  // Two halves, since an outline has no hole.
  constexpr float kOuter = 0.9f, kInner = 0.5f;
  const auto half = [&](float from) {
    // The inner arc runs backwards, so the path goes out along the rim and returns inside without
    // crossing itself.
    return Joined(Arc({0, 0}, Vec2(kOuter), from, from + 180, 12),
                  Reversed(Arc({0, 0}, Vec2(kInner), from, from + 180, 8)));
  };
  return {half(0), half(180)};
}

std::vector<Outline> Square() { return {Rectangle(Vec2(1.2f))}; }

std::vector<Outline> Bars() {
  // The upper bar spans 0.16 to 0.6 in height, so its outer corners at (0.8, 0.6) already touch
  // the unit circle.
  return {Moved(Rectangle({1.6f, 0.44f}), {0, 0.38f}),
          Moved(Rectangle({1.6f, 0.44f}), {0, -0.38f})};
}

std::vector<Outline> Heart() {
  Outline points;
  constexpr int kSteps = 28;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // Shift and scale fit the curve into the unit disc: its lowest point, -17, becomes -14.5 /
    // 18.4, about -0.79.
    points.push_back(Vec2(x, y + 2.5f) / 18.4f);
  }
  return {Tidied(points)};
}

std::vector<Outline> FourDots() {
  std::vector<Outline> dots;
  for (const Vec2& at :
       {Vec2(0.44f, 0.44f), Vec2(-0.44f, 0.44f), Vec2(-0.44f, -0.44f), Vec2(0.44f, -0.44f)}) {
    // The centres lie about 0.62 from the middle, so the dots reach 0.92 and keep a gap of 0.28
    // between neighbours.
    dots.push_back(Circle(at, 0.3f, 10));
  }
  return dots;
}

std::vector<Outline> Plus() {
  constexpr float kArm = 0.92f, kHalf = 0.26f;
  Outline points;
  for (int i = 0; i < 4; ++i) {
    const float angle = glm::radians(90.0f * static_cast<float>(i));
    const Vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
    points.push_back(along * kArm - across * kHalf);
    points.push_back(along * kArm + across * kHalf);
    // The inner corner shared with the next arm; the first arm gives (0.92, -0.26), (0.92, 0.26)
    // and (0.26, 0.26).
    points.push_back((along + across) * kHalf);
  }
  return {points};
}

std::vector<Outline> Crescent() {
  // The outer circle, less one beside it; they cross at (0.5, +-0.748).
  const Outline outer = Arc({-0.05f, 0}, Vec2(0.9f), 56.2f, 303.8f, 18);
  const Outline inner = Reversed(Arc({0.4f, 0}, Vec2(0.75f), 86.2f, 273.8f, 14));
  // Both arcs end at the same two crossings, so the inner one gives up its end points.
  return {Tidied(Joined(outer, Outline(inner.begin() + 1, inner.end() - 1)))};
}

std::vector<Outline> Bolt() {
  return {{{0.2f, 0.95f},
           {-0.55f, -0.08f},
           {-0.06f, -0.08f},
           {-0.24f, -0.95f},
           {0.56f, 0.14f},
           {0.06f, 0.14f}}};
}

std::vector<Outline> ThreeArms() {
  constexpr float kArm = 0.92f, kHalf = 0.24f;
  Outline points;
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::radians(90.0f + 120.0f * static_cast<float>(i));
    const Vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
    points.push_back(along * kArm - across * kHalf);
    points.push_back(along * kArm + across * kHalf);
    const float between = angle + glm::radians(60.0f);
    // Edges 0.24 off the axes of neighbouring arms meet on the line halfway between them, at 0.24
    // / sin 60, about 0.277.
    points.push_back(Vec2(std::cos(between), std::sin(between)) *
                     (kHalf / std::sin(glm::radians(60.0f))));
  }
  return {points};
}

// The closing edge from the last point to the first forms the flat side.
std::vector<Outline> HalfDisc() { return {Arc({0, -0.36f}, Vec2(0.92f), 0, 180, 16)}; }

struct MarkTable {
  std::map<eColorType, std::vector<Outline>> marks = {
      {eColorType::Green, Triangle()},   {eColorType::Cyan, Drop()},
      {eColorType::Yellow, Ring()},      {eColorType::Blue, Square()},
      {eColorType::Brown, Bars()},       {eColorType::Red, Heart()},
      {eColorType::Pink, FourDots()},    {eColorType::White, Plus()},
      {eColorType::Orange, Crescent()},  {eColorType::Black, Bolt()},
      {eColorType::Violet, ThreeArms()}, {eColorType::Purple, HalfDisc()},
  };
  // Lets Of return a reference for a colour without a mark.
  std::vector<Outline> none;
};

// Light enough that a deep shade of it reads better than a pale one.
bool IsLight(Rgba color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b > 0.55f; }

}  // namespace

const std::vector<Outline>& ColorMarks::Of(eColorType color) {
  const MarkTable& table = Global<MarkTable>();
  const auto mark = table.marks.find(color);
  return mark == table.marks.end() ? table.none : mark->second;
}

Rgba ColorMarks::InkOn(eColorType color) {
  const Rgba base = ColorExtension::GetDovezColor(color);
  if (IsLight(base)) return Rgba{base.r * 0.3f, base.g * 0.3f, base.b * 0.34f, 1};
  // Pure blue has a lightness of 0.114, so its ink is (0.8, 0.8, 1); white, at 1, gets (0.3, 0.3,
  // 0.34) above.
  return Rgba{Lerp(base.r, 1.0f, 0.8f), Lerp(base.g, 1.0f, 0.8f), Lerp(base.b, 1.0f, 0.8f), 1};
}

}  // namespace boltara
