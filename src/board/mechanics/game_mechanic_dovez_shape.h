#pragma once

#include "contracts/board_colors.h"
#include "engine/scene/component.h"

namespace boltara {

// Gives the screw of its node a special head, and goes.
class GameMechanic_DovezShape : public Component {
 public:
  EDovezShape shape = EDovezShape::Star;

 protected:
  void OnCreate() override;
};

}  // namespace boltara
