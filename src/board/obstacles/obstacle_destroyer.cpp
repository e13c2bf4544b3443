/*
 * Adds a flat trigger box, 100 by 1 by 100, and destroys an obstacle when one of its colliders
 * enters.
 */
#include "board/obstacles/obstacle_destroyer.h"

#include "board/contracts/layer_mask_config.h"
#include "board/obstacles/obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace boltara {

void ObstacleDestroyer::OnCreate() {
  constexpr Vec3 kSize{100, 1, 100};
  Collider& zone = GetNode().Add<BoxCollider>(kSize);
  zone.MakeTrigger(LayerMaskConfig::OBSTACLE_LAYER_MASK);
  zone.onTriggerEnter.Subscribe(*this, [](Collider& other) {
    // A body with several colliders can enter more than once; DestroyObstacle acts on the first.
    if (auto* obstacle = other.GetNode().GetInParents<Obstacle>()) obstacle->DestroyObstacle();
  });
}

}  // namespace boltara
