#pragma once

#include "engine/core/math.h"

namespace boltara {

enum class FontWeight { Black, Bold };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What decides where the glyphs go. A side of the rectangle that is zero sets no limit.
struct TextFormat {
  FontWeight font = FontWeight::Black;
  // The em, in canvas units.
  float size = 48;
  TextAlign align = TextAlign::Center;
  // Middle centres the capitals, which is what looks centred.
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // From one baseline to the next, in ems.
  float lineHeight = 1.2f;
  bool wrap = false;
  // Takes the largest size from `size` down to `minSize` at which the text fits its rectangle.
  bool shrinkToFit = false;
  float minSize = 16;
  // Ends what still does not fit with "...".
  bool ellipsis = false;
  // Reads <color=#rrggbb>, </color> and <br>. Off for anything that a player typed.
  bool richText = true;

  bool operator==(const TextFormat&) const = default;
};

// What is drawn behind the glyphs. Lengths are in ems, so they shrink with the text.
struct TextMaterial {
  static constexpr float kWidestOutline = 0.2f;

  Rgba outlineColor{0, 0, 0, 1};
  // Heavy lettering has about 0.1.
  float outlineWidth = 0;
  // The shadow is a copy of the outlined text.
  Rgba shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -0.06f};

  bool operator==(const TextMaterial&) const = default;
};

}  // namespace boltara
