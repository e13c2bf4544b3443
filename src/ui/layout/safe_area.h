#pragma once

#include "engine/core/math.h"
#include "framework/components/update_optimize_behaviour.h"

namespace boltara {

// Keeps its node, whose parent covers the screen, below a notch and above the banner.
class SafeArea final : public UpdateOptimizeBehaviour {
 public:
  void Refresh();

 protected:
  void DoUpdate() override { Refresh(); }

 private:
  Rect _lastSafeArea;
  Vec2 _lastScreenSize;
  float _lastBannerHeight = 0;
};

}  // namespace boltara
