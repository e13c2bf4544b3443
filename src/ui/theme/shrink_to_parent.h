#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

// Scales its node down, never up, until it fits its parent with a margin on every side.
class ShrinkToParent final : public Component {
 public:
  explicit ShrinkToParent(Vec2 margin = {}) : margin(margin) {}

  // Scales the node now, from the sizes of the last layout, and says by how much.
  float Fit();

  Vec2 margin;
  // It is never scaled above this, even where there is room.
  float most = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _afterLayout;
};

}  // namespace boltara
