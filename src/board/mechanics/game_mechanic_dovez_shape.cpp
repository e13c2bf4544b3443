/*
 * Hands its shape to a Dovez on the same node, if there is one, and then destroys itself either
 * way.
 */
#include "board/mechanics/game_mechanic_dovez_shape.h"

#include "board/dovez/dovez.h"
#include "engine/scene/node.h"

namespace boltara {

void GameMechanic_DovezShape::OnCreate() {
  if (auto* screw = GetNode().Get<Dovez>()) screw->SetShape(shape);
  Destroy();
}

}  // namespace boltara
