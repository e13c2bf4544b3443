#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// Everything behind a plane.
struct HalfSpace {
  Vec3 normal;  // Of length 1, pointing out.
  float offset = 0;

  // Positive outside.
  float Distance(Vec3 point) const { return glm::dot(normal, point) - offset; }
  HalfSpace Flipped() const { return {-normal, -offset}; }
};

// A convex body with flat faces.
class Polyhedron {
 public:
  struct Face {
    Face(HalfSpace plane, std::vector<Vec3> corners) : plane(plane), corners(std::move(corners)) {}
    // glm's vectors do not say that copying them cannot throw, so without these a vector of
    // Faces would copy each one whole whenever it grows.
    Face(Face&&) noexcept = default;
    Face& operator=(Face&&) noexcept = default;
    Face(const Face&) = default;
    Face& operator=(const Face&) = default;

    HalfSpace plane;
    std::vector<Vec3> corners;  // In order, either way round.
  };

  // Where a line goes in and out, as distances along it. `enter` is negative from inside.
  struct Crossing {
    float enter = 0, leave = 0;
    Vec3 normal;  // Of the face where it goes in.
  };

  Polyhedron() = default;
  // glm's vectors do not say that copying them cannot throw, so without these a vector of
  // Polyhedrons would copy each one whole whenever it grows.
  Polyhedron(Polyhedron&&) noexcept = default;
  Polyhedron& operator=(Polyhedron&&) noexcept = default;
  Polyhedron(const Polyhedron&) = default;
  Polyhedron& operator=(const Polyhedron&) = default;
  // Polygons without area are left out.
  explicit Polyhedron(std::vector<std::vector<Vec3>> polygons);

  bool IsEmpty() const { return _faces.empty(); }
  const std::vector<Face>& Faces() const { return _faces; }
  const Bounds& GetBounds() const { return _bounds; }
  // Each corner once.
  std::vector<Vec3> Points() const;
  float Volume() const;
  // The largest dot(direction, point).
  float Reach(Vec3 direction) const;
  std::optional<Crossing> Cross(const Ray& ray) const;

  void Transform(const Mat4& matrix);
  // Keeps what lies in the half-space. True if that made a new face, which is then the last.
  bool Cut(const HalfSpace& keep);
  // What the two share; with a margin, what lies at least that deep inside the other. A
  // negative margin grows the other.
  Polyhedron Intersection(const Polyhedron& other, float margin = 0) const;

 private:
  void UpdateBounds();

  std::vector<Face> _faces;
  Bounds _bounds;
};

bool BoundsTouch(const Bounds& a, const Bounds& b);

// Puts the points of a convex outline in order about its normal, each once.
void SortAround(std::vector<Vec3>& points, Vec3 normal);

}  // namespace boltara
