#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/particle_settings.h"
#include "ui/theme/element.h"

namespace boltara {

// A ParticleSystem on a canvas. The sprite, if there is one, takes the place of its shape.
Element Particles(std::string name, ParticleSettings settings, Sprite sprite = {});

}  // namespace boltara
