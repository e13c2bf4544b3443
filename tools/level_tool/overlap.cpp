/*
 * Measures how two sets of convex pieces overlap and along which directions they could be parted.
 * Find collects the pieces that meet and candidate directions from their shared shapes, then
 * compares how far both sets reach along each.
 */
#include "level_tool/overlap.h"

#include <limits>
#include <set>

#include "board/level_file/words.h"
#include "level_tool/wording.h"

namespace boltara {
namespace {

using Pieces = std::set<const Polyhedron*>;

float Reach(const Pieces& pieces, Vec3 direction) {
  float reach = std::numeric_limits<float>::lowest();
  for (const Polyhedron* piece : pieces) reach = std::max(reach, piece->Reach(direction));
  return reach;
}

// Kept as it reads back from a file, so that a cut made along it stays where it was meant.
void AddDirection(std::vector<Vec3>& directions, Vec3 direction) {
  if (glm::length(direction) < 1e-4f) return;
  direction = Words(TerseDirection(glm::normalize(direction), 3)).Direction();
  // Opposite directions count as one, because Find tries both signs of each line.
  const auto isSame = [&](Vec3 known) { return std::abs(glm::dot(known, direction)) > 0.99999f; };
  if (std::ranges::none_of(directions, isSame)) directions.push_back(direction);
}

}  // namespace

std::optional<Overlap> Overlap::Find(const std::vector<Polyhedron>& first,
                                     const std::vector<Polyhedron>& second, float tolerance) {
  Overlap overlap;
  Pieces ofFirst, ofSecond;
  std::vector<Vec3> directions{kRight, kUp, kForward};
  for (const Polyhedron& a : first) {
    for (const Polyhedron& b : second) {
      // The tolerance only decides whether a pair counts; the volume comes from the full
      // intersection.
      if (a.Intersection(b, tolerance).IsEmpty()) continue;
      const Polyhedron shared = a.Intersection(b);
      ofFirst.insert(&a);
      ofSecond.insert(&b);
      overlap.volume += shared.Volume();
      // With several overlapping pairs, the last one sets the place.
      overlap.where = shared.GetBounds().Center();
      AddDirection(directions, b.GetBounds().Center() - a.GetBounds().Center());
      for (const Polyhedron::Face& face : shared.Faces())
        AddDirection(directions, face.plane.normal);
    }
  }
  if (ofFirst.empty()) return {};
  for (const Vec3& line : directions) {
    for (const Vec3& d : {line, -line}) {
      // The negated reach along -d is where the second set begins: if the first ends at 5 and the
      // second begins at 4, the depth is 1.
      overlap.axes.push_back({d, Reach(ofFirst, d), -Reach(ofSecond, -d)});
    }
  }
  std::ranges::sort(overlap.axes, {}, &Axis::Depth);
  return overlap;
}

}  // namespace boltara
