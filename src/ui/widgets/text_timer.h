#pragma once

#include "engine/core/date_time.h"
#include "framework/components/update_optimize_behaviour.h"

namespace boltara {

// Counts down in the Text of its own node: "2d 5h", "3h 7m", "04:09".
class TextTimer : public UpdateOptimizeBehaviour {
 protected:
  virtual TimeSpan GetTime() = 0;
  void DoUpdate() override;
};

}  // namespace boltara
