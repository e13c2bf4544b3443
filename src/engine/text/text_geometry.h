#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

struct Glyph;

// One visible glyph; blanks have none.
struct GlyphQuad {
  // Bottom left, top left, top right, bottom right, with room for the widest outline.
  std::array<Vec2, 4> corners;
  float baseline = 0;
  int line = 0;
  // Which character of the text without markup it shows.
  int character = 0;
  // From a <color> tag.
  std::optional<Rgba> color;
  float alpha = 1;
  Glyph* glyph = nullptr;
};

// A laid-out text, in its node's own space.
struct TextGeometry {
  std::vector<GlyphQuad> quads;
  // Each line's baseline, measured from the first line's: zero, then negative.
  std::vector<float> lineOffsets;
  // The box around the lines.
  Rect bounds;
  // After shrinking to fit.
  float fontSize = 0;
  int characterCount = 0;
  // False when some of the text sticks out of the rectangle or was cut off.
  bool fits = true;
};

}  // namespace boltara
