#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

// Scales its node down, never up, until it fits its parent with a margin on every side.
class ShrinkToParent final : public Component {
 public:
  explicit ShrinkToParent(Vec2 margin = {}) : margin(margin) {}

  Vec2 margin;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit();

  Subscription _afterLayout;
};

}  // namespace boltara
