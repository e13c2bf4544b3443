#pragma once

#include "board/contracts/booster_hooks.h"
#include "features/boosters/tools/booster_tool.h"

namespace boltara {

// Hovers over its box while screws are pulled into that.
class Magnet : public BoosterTool, public IMagnet {
 public:
  void UseMagnet(Vec2 screenPoint) override;
  void DisableMagnet() override;

  // What flies; hidden at rest.
  Ref<Node> root;
  SoundClip clipMagnet;
};

}  // namespace boltara
