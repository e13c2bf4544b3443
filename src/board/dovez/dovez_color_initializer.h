#pragma once

#include "board/dovez/dovez.h"
#include "engine/scene/node.h"

namespace boltara {

// Paints the screw of its node before its first frame, for one that is shown outside a level.
class DovezColorInitializer : public Component {
 public:
  explicit DovezColorInitializer(eColorType color) : color(color) {}

  eColorType color;

 protected:
  void OnStart() override { GetNode().Get<Dovez>()->SetColor(color); }
};

// Marks a screw that holds a plank.
class DovezPlank : public Component {};

}  // namespace boltara
