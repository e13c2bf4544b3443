#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "engine/render/particle_system.h"

namespace boltara {

// Draws the ParticleSystem of its node as a part of the canvas: sorted, faded and clipped with it.
class UiParticles final : public Graphic {
 public:
  explicit UiParticles(Sprite sprite = {});

  void Paint(Painter& painter) override;
  bool StaysInsideRect() const override { return false; }
  // What each particle is drawn with, and how large it may grow.
  Sprite Picture() const;
  Vec2 LargestSize() const;

  // Drawn in place of the system's shape, when there is one.
  Sprite sprite;
};

// Gives a UI node both components.
ParticleSystem& AddUiParticles(Node& node, ParticleSettings settings, Sprite sprite = {});

}  // namespace boltara
