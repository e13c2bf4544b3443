#pragma once

#include <vector>

#include "board/contracts/obstacle_contracts.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class Level;

// What the ghost check and auto play share: the screws that they have still to take, and the far
// points from which they look at them.
class LevelBot : public Component {
 public:
  void SetLevel(Level& level);
  // Takes up the present level, unless it has one. False when there is none at all.
  bool CheckLevel();
  void ClearAllNull();

  // The 26 sides, edges and corners of a cube about the origin.
  static std::vector<Vec3> GetListCheckPoint();

 protected:
  static constexpr float kCheckDistance = 100;

  static bool IsOnBoard(const Ref<Dovez>& screw);
  // Whether a ball of that radius, or a ray for 0, meets the screw first on its way from the point.
  static bool IsFirstHit(const Dovez& screw, Vec3 point, float radius);

  DovezList screws;
  std::vector<Vec3> checkPoints = GetListCheckPoint();

 private:
  Ref<Level> _level;
};

}  // namespace boltara
