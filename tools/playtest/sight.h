#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

class Dovez;
class Level;
class Node;
class Obstacle;

// What a player sees of a level by turning it. A side is a direction from the model's centre
// towards the eye, in the model's own space. Looking from one costs a ray; only Face() turns.
class Sight {
 public:
  // A glance tries a few sides from which a head shows well; a search, every angle.
  enum class Effort { Glance, Search };

  struct View {
    // From which the screw is in plain sight.
    std::optional<Vec3> side;
    // Failing that, a body that shows the screw while a held finger makes it see-through.
    Obstacle* cover = nullptr;
  };

  explicit Sight(Level& level);

  View Look(const Dovez& screw, Effort effort) const;
  Quat TurnToFace(Vec3 side) const;
  void Face(Vec3 side) const;

 private:
  Node& _model;
  // In a screw's space, from straight above outwards.
  std::vector<Vec3> _glance, _search;
};

}  // namespace boltara
