#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/atlas.h"
#include "engine/core/math.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_style.h"

namespace boltara {

// A glyph that has a shape.
struct Glyph {
  unsigned index = 0;
  // What its distance field covers, in ems from the pen.
  Rect box;
  AtlasSlot slot;
};

// One weight of the game's typeface. It lasts for the run, and so do its glyphs.
class Font {
 public:
  // Throws when the font's file is missing or damaged.
  static Font& Get(FontWeight weight);

  explicit Font(const std::string& assetName);
  ~Font();

  // In ems.
  float CapHeight() const;
  std::vector<ShapedGlyph> Shape(std::u32string_view text);
  // Makes the glyph's distance field when the atlas does not hold it.
  std::optional<AtlasRegion> Region(Glyph& glyph);
  // Makes it with what is left of the frame's budget. True once the atlas keeps it.
  bool MakeAhead(Glyph& glyph);

 private:
  struct Face;

  Glyph* FindGlyph(unsigned index);
  void Make(Glyph& glyph);

  std::unique_ptr<Face> _face;
};

}  // namespace boltara
