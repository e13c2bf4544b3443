#pragma once

#include <span>

#include "engine/canvas/atlas.h"
#include "engine/core/math.h"

// A glyph is kept as its distance from its outline. One small picture then gives a sharp edge at
// any size, and the edge of a round outline of any width.
namespace boltara::distance_field {

inline constexpr float kPixelsPerEm = 64;
// Alpha runs from 0 this far outside the glyph to 1 this far inside it, in ems.
inline constexpr float kOutside = 0.25f;
inline constexpr float kInside = 0.0625f;

struct Segment {
  Vec2 from, to;
};

// The segments form closed loops, in pixels from the picture's top left.
Pixmap Make(std::span<const Segment> outline, int width, int height);

}  // namespace boltara::distance_field
