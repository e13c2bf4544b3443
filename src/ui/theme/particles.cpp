/*
 * Wraps the engine's particle system as an Element, with one ready-made effect, ConfettiRain, that
 * only fills in settings and passes them to Particles.
 */
#include "ui/theme/particles.h"

#include "engine/render/ui_particles.h"

namespace boltara {

Element Particles(std::string name, ParticleSettings settings, Sprite sprite) {
  // The lambda holds its own copies of the settings and sprite, since it runs when the element is
  // applied to a node, not here.
  return Element(std::move(name)).Do([=](Node& node) { AddUiParticles(node, settings, sprite); });
}

Element ConfettiRain(std::string name, std::vector<Rgba> palette, Vec2 area, float seconds) {
  // Over the default 5 seconds the steady rate adds 14 * 5 = 70 pieces, as many as the burst.
  return Particles(std::move(name), {.shape = ParticleShape::Confetti,
                                     .burst = 70,
                                     .rate = 14,
                                     .duration = seconds,
                                     .playOnEnable = true,
                                     .emitter = EmitterShape::Box,
                                     .coneAngle = 180,
                                     .boxSize = {area.x, area.y, 0},
                                     .lifetime = {3, 5},
                                     .speed = {100, 700},
                                     .size = {34, 58},
                                     .rotation = {0, 360},
                                     .spin = {-360, 360},
                                     .gravity = 520,
                                     .drag = 1.1f,
                                     .palette = std::move(palette)});
}

}  // namespace boltara
