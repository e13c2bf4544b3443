#pragma once

#include <string>

#include "engine/scene/node.h"

namespace boltara {

// Named places on a screen that other features fill, so that the screen need not know them.
class Slots {
 public:
  // Lower orders come first; equal ones in the order of adding.
  static void Add(const std::string& slot, NodeBuilder build, int order = 0);
  // Runs every builder of the slot on that node; each mounts its own children.
  static void Fill(const std::string& slot, Node& parent);
};

}  // namespace boltara
