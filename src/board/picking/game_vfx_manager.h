#pragma once

#include "board/contracts/view_services.h"
#include "engine/scene/component.h"

namespace boltara {

class ParticleSystem;

// Plays the puff with which a screw comes out. One effect serves them all.
class GameVfxManager : public Component, public IGameVfxService {
 public:
  void PlayDovezPlugOutVfx(const Node& position, Rgba color) override;

  Ref<ParticleSystem> vfxDovezPlugOut;
};

GameVfxManager& BuildGameVfx(Node& node);

}  // namespace boltara
