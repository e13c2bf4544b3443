#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Fades, greys or makes untouchable its node and everything below it.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  // Off, touches pass through to whatever lies behind.
  bool blocksRaycasts = true;
  bool greyscale = false;
};

}  // namespace boltara
