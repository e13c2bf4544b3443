#pragma once

#include <bitset>
#include <map>
#include <vector>

#include "board/level_file/level_file.h"

namespace boltara {

inline constexpr size_t kMostBodies = 256;
using BodySet = std::bitset<kMostBodies>;

// How a screw would sit at one place.
struct Seat {
  enum class Fault { None, OffSurface, NotFlat, TooThin, UnderOwnBody, HalfCovered, PokesThrough };

  Fault fault = Fault::None;
  size_t culprit = 0;  // The other body, for the last two faults.
  Vec3 away;           // Which way to move from the fault, where that is known.
  Vec3 normal;         // Of the surface under the whole head.
  float thickness = 0;
  BodySet covers;  // The bodies that block it.
};

// A level's bodies standing still in model space, and the questions that the board asks of them.
class Structure {
 public:
  // Throws std::invalid_argument for too many bodies.
  Structure(const std::vector<LevelFile::Body>& bodies, Quat view);

  size_t Count() const { return _bodies.size(); }
  BodySet All() const;
  const std::vector<Polyhedron>& Pieces(size_t body) const { return _bodies[body].pieces; }
  const Bounds& GetBounds(size_t body) const { return _bodies[body].bounds; }

  // The first surface of one body along a ray.
  std::optional<Polyhedron::Crossing> Hit(size_t body, const Ray& ray, float length) const;

  // `margin` widens the head, to keep placed screws well inside what the checks accept.
  Seat Examine(size_t body, Vec3 position, Vec3 normal, float margin = 0) const;
  // The bodies that the screw holds, its own among them.
  BodySet Joins(const LevelFile::Screw& screw) const;
  // For each of the solvability check's viewpoints that looks at the head squarely enough, the
  // bodies in the way. It stops at the first clear view.
  std::vector<BodySet> Sights(Vec3 position, Vec3 normal, float margin = 0) const;

  // Those of `others` that cannot slide off the body in any direction once they are loose.
  BodySet TrappedOn(size_t body, const BodySet& others) const;

 private:
  struct Entry {
    std::vector<Polyhedron> pieces;
    Bounds bounds;
    bool isModelPart = false;
  };

  void ExamineSurface(size_t body, Vec3 position, float margin, Seat& seat) const;
  void ExamineCover(size_t body, size_t other, Vec3 position, float margin, Seat& seat) const;
  bool CanPart(size_t a, size_t b) const;

  std::vector<Entry> _bodies;
  std::vector<Vec3> _viewpoints;
  mutable std::map<std::pair<size_t, size_t>, bool> _canPart;
};

// Offsets evenly round a circle square to the normal.
std::vector<Vec3> RingAbout(Vec3 normal, float radius, int count);

// How much nearer two screws are than their heads and threads allow; negative when they are clear.
float Crowding(const Ray& screw, const Ray& other);

// Whether a screw can be seen and pulled while these bodies still stand.
bool IsReachable(const BodySet& covers, const std::vector<BodySet>& sights,
                 const BodySet& standing);

}  // namespace boltara
