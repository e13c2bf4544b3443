#pragma once

#include "engine/geometry/outline.h"
#include "engine/geometry/solid.h"

// The basic bodies. Each is centred on the origin unless it says otherwise, and round ones stand on
// the y axis. An outline that crosses itself or has no area throws std::invalid_argument.
namespace boltara::solids {

inline constexpr float kBevel = 0.045f;

// How a profile is swept about the y axis. Angle 0 is towards -z, and 90 towards +x.
struct Sweep {
  int sides = 0;  // Of a full turn; 0 chooses by the radius. Up to 8 are shaded flat.
  float from = 0, to = 360;
  float wall = 0;  // Above 0, only a shell this thick inside the profile.
  float bevel = kBevel;
};

Solid Box(Vec3 size, float bevel = kBevel);
// An outline in x and y, concave or not, given depth along z.
Solid Prism(Outline points, float depth, float bevel = kBevel);

// A line of (radius, y) points from the bottom up, filled to the axis. A radius is measured to the
// middle of a side, so four sides of radius 1 make a square 2 across.
Solid Lathe(Outline profile, const Sweep& sweep = {});
// A closed (radius, y) outline.
Solid Revolve(Outline section, const Sweep& sweep = {});
Solid Cylinder(float radius, float height, const Sweep& sweep = {});
Solid Cone(float bottomRadius, float topRadius, float height, const Sweep& sweep = {});
Solid Sphere(float radius, const Sweep& sweep = {});
// Stands on y = 0.
Solid Dome(float radius, float height, const Sweep& sweep = {});
// The height includes both round ends.
Solid Capsule(float radius, float height, const Sweep& sweep = {});
Solid Torus(float radius, float tubeRadius, const Sweep& sweep = {});

// A cylinder from one point to another.
Solid Rod(Vec3 from, Vec3 to, float radius, const Sweep& sweep = {});

}  // namespace boltara::solids
