#include "ui/theme/particles.h"

#include "engine/render/ui_particles.h"

namespace boltara {

Element Particles(std::string name, ParticleSettings settings, Sprite sprite) {
  return Element(std::move(name)).Do([=](Node& node) { AddUiParticles(node, settings, sprite); });
}

}  // namespace boltara
