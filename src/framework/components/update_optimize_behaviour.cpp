/*
 * Does the work only on frames that divide evenly by the rate.
 */
#include "framework/components/update_optimize_behaviour.h"

#include "engine/core/time.h"

namespace boltara {

void UpdateOptimizeBehaviour::CheckUpdate() {
  if (Time::Frame() % GetUpdateRate() == 0) DoUpdate();
}

}  // namespace boltara
