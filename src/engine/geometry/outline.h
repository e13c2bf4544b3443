#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// Points in a plane, in order. Unless a function says otherwise the last joins the first.
using Outline = std::vector<Vec2>;

namespace outline {

// A point of an outline as it is drawn.
struct Vertex {
  Vec2 position, normal;
  size_t corner = 0;  // The point of the plain outline that it stands for.
};

// Without repeated points, and anticlockwise, as the functions below want it.
Outline Tidied(Outline points);
// Has an area, and no two edges cross.
bool IsSimple(const Outline& points);
// Negative for a clockwise one.
float Area(const Outline& points);
float Perimeter(const Outline& points);
// Positive where the outline turns left at b.
float Turn(Vec2 a, Vec2 b, Vec2 c);

std::vector<std::array<size_t, 3>> Triangles(const Outline& points);
std::vector<Outline> ConvexCells(const Outline& points);

// Each point moved inwards, so that the edges move by the distance.
Outline Inset(const Outline& points, float distance);
// Gentle corners are shaded smooth; sharp outer ones are bevelled, and shaded as if round.
std::vector<Vertex> Shaded(const Outline& points, float bevel);

// A curve through the points. A point given twice stays a sharp corner.
Outline Smoothed(const Outline& points, bool closed);
// From one angle to another, anticlockwise from +x, both ends included.
Outline Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int segments);
Outline Circle(Vec2 center, float radius, int segments);
Outline Rectangle(Vec2 size);
// With one tip up.
Outline Star(int tips, float outerRadius, float innerRadius);

}  // namespace outline
}  // namespace boltara
