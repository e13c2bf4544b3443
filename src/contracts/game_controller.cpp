/*
 * Turns StartTime() and the clock into whole elapsed seconds: 2.5 gives 2, and 3.5 gives 4.
 */
#include "contracts/game_controller.h"

#include <cmath>

#include "engine/core/time.h"

namespace boltara {

int IGameStatRecorder::GameTime() const {
  return static_cast<int>(std::nearbyint(static_cast<float>(Time::Now()) - StartTime()));
}

}  // namespace boltara
