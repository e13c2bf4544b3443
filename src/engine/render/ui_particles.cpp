/*
 * Paints the particles of the ParticleSystem on the same node as quads on the canvas. The system
 * is looked up at each use, so the two components may be added in either order, and without one
 * nothing is painted.
 */
#include "engine/render/ui_particles.h"

#include <array>
#include <utility>

#include "engine/canvas/painter.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Indexed by the value of the shape setting, so the order must follow that enum.
constexpr std::array kShapeSprites{"particle/dot", "particle/spark", "particle/ring",
                                   "particle/puff", "particle/confetti"};

}  // namespace

UiParticles::UiParticles(Sprite sprite) : sprite(std::move(sprite)) { raycastTarget = false; }

void UiParticles::Paint(Painter& painter) {
  const ParticleSystem* system = GetNode().Get<ParticleSystem>();
  // While the painter names pictures ahead, even an empty system must get as far as the Fetch
  // below.
  if (!system || (system->ParticleCount() == 0 && !painter.IsNamingAhead())) return;
  const Mat4 world = GetNode().WorldMatrix();
  // A node scaled to zero has no inverse to bring the particles into its space.
  if (glm::determinant(world) == 0) return;

  const ParticleSettings& settings = system->settings;
  const auto region = painter.Fetch(Picture(), LargestSize());
  if (!region) return;
  for (const ParticleSprite& particle : system->Sprites(glm::inverse(world))) {
    painter.Add(particle.Corners(), *region,
                {.color = particle.color * color, .additive = settings.additive});
  }
}

Sprite UiParticles::Picture() const {
  if (!sprite.IsEmpty()) return sprite;
  const ParticleSystem* system = GetNode().Get<ParticleSystem>();
  return system ? Sprite(kShapeSprites[std::to_underlying(system->settings.shape)]) : Sprite();
}

Vec2 UiParticles::LargestSize() const {
  const ParticleSystem* system = GetNode().Get<ParticleSystem>();
  return Vec2(system ? system->settings.size.max : 0);
}

ParticleSystem& AddUiParticles(Node& node, ParticleSettings settings, Sprite sprite) {
  node.Add<UiParticles>(std::move(sprite));
  return node.Add<ParticleSystem>(std::move(settings), /*onCanvas=*/true);
}

}  // namespace boltara
