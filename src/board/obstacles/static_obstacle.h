#pragma once

#include "board/obstacles/obstacle.h"

namespace boltara {

// A body that does not move until its last screw has left.
class StaticObstacle : public Obstacle {
 public:
  static constexpr float MaxVelocity = 10;

  void InitComponent(Level& level) override;
  void CheckValid() override {}
  int GetObstacleLayerMask() const override;
};

}  // namespace boltara
