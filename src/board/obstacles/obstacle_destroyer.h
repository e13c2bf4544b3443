#pragma once

#include "engine/scene/component.h"

namespace boltara {

// A wide trigger below the board, out of sight, that destroys the bodies which fall into it.
class ObstacleDestroyer : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace boltara
