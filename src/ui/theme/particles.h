#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/render/particle_settings.h"
#include "ui/theme/element.h"

namespace boltara {

// A ParticleSystem on a canvas. The sprite, if there is one, takes the place of its shape.
Element Particles(std::string name, ParticleSettings settings, Sprite sprite = {});

// Confetti that bursts and then rains down over a celebration, in those colours, from a box of
// that width and height, for that many seconds.
Element ConfettiRain(std::string name, std::vector<Rgba> palette, Vec2 area = {1000, 200},
                     float seconds = 5);

}  // namespace boltara
