#pragma once

#include "engine/scene/node.h"

namespace boltara {

class Box;

// Holds the templates of the screw and of the boxes.
class BoltaraFactory {
 public:
  // At a pose in the world. Throws std::out_of_range unless it is to have 1, 2 or 3 holes.
  Box& CreateBox(Node& parent, Vec3 position, Quat rotation, int holeCount) const;
  NodeBuilder DovezTemplate() const;
};

}  // namespace boltara
