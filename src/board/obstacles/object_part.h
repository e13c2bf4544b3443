#pragma once

#include "board/obstacles/dynamic_obstacle_base.h"

namespace boltara {

// A part of a model. The screws that hold it start as its children.
class ObjectPart : public DynamicObstacleBase, public IObstacleParentJoin {};

}  // namespace boltara
