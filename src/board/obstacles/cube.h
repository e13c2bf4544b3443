#pragma once

#include "board/obstacles/static_obstacle.h"

namespace boltara {

// A block of a cube level, a little smaller than its cell.
class Cube : public StaticObstacle, public IObstacleRaycastJoin {
 public:
  static constexpr float CubeSize = 0.98f;

  // The look while a level is laid out and the look in the game, for a cube that has two.
  Ref<Node> cubeDesign, cubeReal;

 protected:
  void OnCreate() override;
};

}  // namespace boltara
