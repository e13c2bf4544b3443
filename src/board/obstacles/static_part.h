#pragma once

#include "board/obstacles/static_obstacle.h"

namespace boltara {

// A part of a model on the static layer. The screws that hold it start as its children.
class StaticPart : public StaticObstacle, public IObstacleParentJoin {};

}  // namespace boltara
