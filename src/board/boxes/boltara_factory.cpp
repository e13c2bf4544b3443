/*
 * Makes boxes as nodes under a given parent, and hands out the builder for screws.
 */
#include "board/boxes/boltara_factory.h"

#include <fmt/core.h>

#include "board/boxes/box.h"
#include "board/boxes/box_layout.h"
#include "board/dovez/dovez_template.h"

namespace boltara {

Box& BoltaraFactory::CreateBox(Node& parent, Vec3 position, Quat rotation, int holeCount) const {
  // Checked before anything is instantiated, so a refused count leaves no half-made node under the
  // parent.
  if (holeCount < 1 || holeCount > Box::kMostHoles) {
    throw std::out_of_range(fmt::format("holeCount is out of range: {}", holeCount));
  }
  const Node& made = Instantiate(parent, "Box", [&](Node& node) {
    BuildBox(node, holeCount);
    node.SetPosition(position);
    node.SetRotation(rotation);
  });
  // Relies on BuildBox having put a Box on the node.
  return *made.Get<Box>();
}

NodeBuilder BoltaraFactory::DovezTemplate() const { return BuildDovez; }

}  // namespace boltara
