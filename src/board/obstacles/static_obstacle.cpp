/*
 * Puts the body on the static layer and caps its speed at MaxVelocity.
 */
#include "board/obstacles/static_obstacle.h"

#include "board/contracts/layer_mask_config.h"
#include "engine/physics/rigid_body.h"

namespace boltara {

void StaticObstacle::InitComponent(Level& level) {
  Obstacle::InitComponent(level);
  // Obstacle::InitComponent sets what Rigidbody() returns, so it goes first.
  Rigidbody().maxSpeed = MaxVelocity;
}

int StaticObstacle::GetObstacleLayerMask() const { return LayerMaskConfig::STATIC_OBSTACLE_LAYER; }

}  // namespace boltara
