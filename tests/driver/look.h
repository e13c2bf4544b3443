#pragma once

#include "engine/core/math.h"
#include "engine/json/json.h"

namespace boltara {

// The answer to "look": what a player could see and touch. Looking changes nothing.
Json DescribeGame();
Json DescribeButtons();

// Between the engine's screen points and the driver's, which count from the top.
Vec2 FlipY(Vec2 point);

}  // namespace boltara
