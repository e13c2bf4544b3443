#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace boltara {

// Four of these make a quad. Everything that varies between graphics is in here, which is why a
// whole screen is one draw call.
struct CanvasVertex {
  Vec3 position;  // Screen pixels.
  Vec2 uv;
  float gain, bias;                   // See Brush.
  float shineDistance;                // The band of light lies between -1 and 1.
  std::array<std::uint8_t, 4> color;  // Premultiplied.
  std::uint8_t page, greyscale, shineBrightness, unused;
};

}  // namespace boltara
