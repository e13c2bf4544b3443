#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace boltara {

struct Glyph;

// Lengths are in ems.
struct ShapedGlyph {
  Glyph* glyph = nullptr;
  // The first of the characters that it shows, and where that stands in the text.
  char32_t codePoint = 0;
  int character = 0;
  float advance = 0;
  Vec2 offset;
  std::optional<Rgba> color;
};

// A text as one long kerned row of glyphs, which holds for any size and any rectangle.
struct ShapedText {
  ShapedText(std::string_view text, FontWeight font, bool richText);

  FontWeight font;
  bool richText;
  std::string plain;
  int characterCount = 0;
  std::vector<ShapedGlyph> glyphs;
};

}  // namespace boltara
