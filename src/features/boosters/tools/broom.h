/*
 * Declares the component that carries a broom along the temporary holes and hands over each screw
 * it passes.
 */
#pragma once

#include "board/contracts/booster_hooks.h"
#include "board/contracts/box_services.h"
#include "features/boosters/tools/booster_tool.h"
#include "framework/services/needs.h"

namespace boltara {

class ParticleSystem;

// Sweeps the parked screws into the holding box, from left to right.
class Broom : public BoosterTool,
              public IBroom,
              public Needs<IAwesomeBoxService, IHolesTempService> {
 public:
  // Has to run before Use, whose sweep needs both services.
  void Init(IAwesomeBoxService& awesomeBox, IHolesTempService& holesTemp) override;
  Task<> Use(Vec3 startPosition, Vec3 left, Vec3 right) override;

  SoundClip clipSlash;
  // Separate from the dust, so that Use can hide the broom while the dust settles.
  Ref<Node> broomRenderer;
  Ref<ParticleSystem> gojSmokeParticle;

 private:
  // Waits for the holes in the order they are listed, so they should run from left to right.
  Task<> Sweep(Vec3 end);

  Ref<IAwesomeBoxService> _awesomeBox;
  Ref<IHolesTempService> _holesTemp;
};

}  // namespace boltara
