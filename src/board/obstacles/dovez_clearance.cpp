/*
 * Adds a box collider on its own layer above a screw and removes it on the screw's first move. A
 * second call for the same screw finds the child by name and does nothing.
 */
#include "board/obstacles/dovez_clearance.h"

#include "board/dovez/dovez.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace boltara {

void ReserveClearance(Dovez& screw) {
  constexpr const char* kName = "Clearance";
  // More than a swinging body sinks into what stops it.
  constexpr float kSpare = 0.022f;
  Node& screwNode = screw.GetNode();
  if (screwNode.Find(kName)) return;

  const float scale = screwNode.WorldScale().x;
  // Dividing by the scale turns the screw's measures into the node's local units. A radius of 0.2
  // at scale 2 becomes 0.1, which gives a width of 0.244.
  const float width = 2 * (screw.DovezRadius() / scale + kSpare);
  const float height = screw.BlockDistance() / scale + kSpare;
  Node& node = screwNode.AddChild(kName);
  node.SetLayer(kDovezClearanceLayer);
  node.Add<BoxCollider>(Vec3(width, height, width), kUp * height / 2.0f);
  screw.RegisterOnFirstMove(node, [&node](Dovez&) {
    node.SetActive(false);
    node.Destroy();
  });
}

}  // namespace boltara
