/*
 * Loads a typeface, shapes text with HarfBuzz and makes distance fields from FreeType outlines.
 * Shape turns code points into glyphs with advances, and FindGlyph caches a Glyph with its padded
 * box for an index that has a shape. The picture comes later: Region or MakeAhead calls Make,
 * which flattens the curves to segments and adds the field to the global atlas. Font units become
 * ems first, and ems become pixels for the picture.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/text/distance_field.h"

namespace boltara {
namespace {

using distance_field::kPixelsPerEm;
using distance_field::Segment;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

struct FontLibrary {
  std::array<std::unique_ptr<Font>, 2> fonts;
};

// Turns a glyph's curves into segments, in the pixels of its distance field.
class OutlineFlattener {
 public:
  OutlineFlattener(Rect box, float emsPerUnit) : _box(box), _emsPerUnit(emsPerUnit) {}

  // Works once per object, since the segments are moved out. FreeType passes this object back as
  // self, and each callback returns 0 to let the walk go on.
  std::vector<Segment> Flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs callbacks{
        .move_to = [](Point to, void* self) { return Of(self).MoveTo(to); },
        .line_to = [](Point to, void* self) { return Of(self).LineTo(Of(self).ToPixels(to)); },
        .conic_to = [](Point a, Point to, void* self) { return Of(self).ConicTo(a, to); },
        .cubic_to = [](Point a, Point b, Point to,
                       void* self) { return Of(self).CubicTo(a, b, to); }};
    FT_Outline_Decompose(&outline, &callbacks, this);
    return std::move(_segments);
  }

 private:
  // The furthest that a segment strays from its curve, in pixels.
  static constexpr float kTolerance = 0.04f;

  static OutlineFlattener& Of(void* self) { return *static_cast<OutlineFlattener*>(self); }

  Vec2 ToPixels(const FT_Vector* point) const {
    const Vec2 ems = Vec2(point->x, point->y) * _emsPerUnit;
    // Font coordinates grow upwards and the picture's grow downwards, so y is measured from the
    // box's top: with a top of 1 em, a point at 0.75 lands (1 - 0.75) * 64 = 16 pixels down.
    return Vec2(ems.x - _box.min.x, _box.max.y - ems.y) * kPixelsPerEm;
  }

  int MoveTo(const FT_Vector* to) {
    // Adds no segment; FreeType closes a contour with a line back to its start, which gives the
    // closed loops that the winding count needs.
    _pen = ToPixels(to);
    return 0;
  }

  int LineTo(Vec2 to) {
    _segments.push_back({std::exchange(_pen, to), to});
    return 0;
  }

  int ConicTo(const FT_Vector* control, const FT_Vector* to) {
    const Vec2 middle = ToPixels(control), end = ToPixels(to);
    // The same curve as a cubic, whose control points lie two thirds of the way from each end to
    // the single one.
    return CurveTo(Lerp(_pen, middle, 2 / 3.0f), Lerp(end, middle, 2 / 3.0f), end);
  }

  int CubicTo(const FT_Vector* a, const FT_Vector* b, const FT_Vector* to) {
    return CurveTo(ToPixels(a), ToPixels(b), ToPixels(to));
  }

  int CurveTo(Vec2 a, Vec2 b, Vec2 end) {
    const Vec2 start = _pen;
    const float bend = std::max(glm::length(start - 2.0f * a + b), glm::length(a - 2.0f * b + end));
    // The error of equal steps is at most 0.75 * bend / (steps * steps). A bend of 3 gives
    // sqrt(56.25) = 7.5, so 8 steps; a bend of 0 goes straight to the final LineTo.
    const int steps = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kTolerance)));
    for (int i = 1; i < steps; ++i) {
      const float t = static_cast<float>(i) / steps, u = 1 - t;
      LineTo(u * u * u * start + 3 * u * u * t * a + 3 * u * t * t * b + t * t * t * end);
    }
    return LineTo(end);
  }

  Rect _box;
  float _emsPerUnit;
  Vec2 _pen;
  std::vector<Segment> _segments;
};

}  // namespace

// Member order matters, as destruction runs backwards: the face goes before its library, and the
// file's bytes, which FreeType and HarfBuzz read in place, go last.
struct Font::Face {
  std::string file;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  float emsPerUnit = 0;
  float capHeight = 0;
  std::unordered_map<unsigned, std::optional<Glyph>> glyphs;

  // Null for a glyph without a shape. Good until the next is loaded.
  FT_Outline* LoadOutline(unsigned index) const {
    if (FT_Load_Glyph(outlines.get(), index, FT_LOAD_NO_SCALE) != 0) return nullptr;
    return outlines->glyph->outline.n_contours > 0 ? &outlines->glyph->outline : nullptr;
  }

  Rect BoxOf(const FT_Outline& outline) const {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return {Vec2(box.xMin, box.yMin) * emsPerUnit, Vec2(box.xMax, box.yMax) * emsPerUnit};
  }
};

Font& Font::Get(FontWeight weight) {
  auto& font = Global<FontLibrary>().fonts[static_cast<int>(weight)];
  if (!font) {
    font =
        std::make_unique<Font>(weight == FontWeight::Bold ? "fonts/Bold.otf" : "fonts/Black.otf");
  }
  return *font;
}

Font::Font(const std::string& assetName)
    : _face(std::make_unique<Face>(Assets::ReadText(assetName))) {
  const std::string& file = _face->file;
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  _face->library.reset(library);
  FT_Face outlines = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), file.size(), 0,
                         &outlines) != 0) {
    throw std::runtime_error(assetName + " is not a font");
  }
  _face->outlines.reset(outlines);
  _face->emsPerUnit = 1.0f / outlines->units_per_EM;
  if (const FT_Outline* capital = _face->LoadOutline(FT_Get_Char_Index(outlines, 'H'))) {
    _face->capHeight = _face->BoxOf(*capital).max.y;
  }

  // The blob and the face may be released at the end of this scope, since the shaper holds its own
  // references.
  const Owned<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  _face->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

float Font::CapHeight() const { return _face->capHeight; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) {
  if (text.empty()) return {};
  hb_buffer_t* buffer = _face->buffer.get();
  // Clearing also forgets direction and language, so they are set again on each call, and the
  // guess is left to fill in the script.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), 0,
                      -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
  hb_buffer_guess_segment_properties(buffer);
  // Letters stay apart, to be revealed, coloured and bent one by one.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(_face->shaper.get(), buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph& shaped = glyphs[i];
    shaped.character = static_cast<int>(infos[i].cluster);
    shaped.codePoint = text[infos[i].cluster];
    if (shaped.codePoint == U'\n') continue;
    // After shaping, codepoint holds a glyph index, no longer a character.
    shaped.glyph = FindGlyph(infos[i].codepoint);
    shaped.advance = positions[i].x_advance * _face->emsPerUnit;
    shaped.offset = Vec2(positions[i].x_offset, positions[i].y_offset) * _face->emsPerUnit;
  }
  return glyphs;
}

Glyph* Font::FindGlyph(unsigned index) {
  // An index without a shape keeps an empty entry, so it is not loaded again. The map does not
  // move its entries, so pointers given out outlast later insertions.
  const auto [entry, isNew] = _face->glyphs.try_emplace(index);
  std::optional<Glyph>& glyph = entry->second;
  if (const FT_Outline* outline = isNew ? _face->LoadOutline(index) : nullptr) {
    const Rect ink = _face->BoxOf(*outline);
    // Padded by the field's outer reach and widened to whole pixels: ink from 0.1 em gives (0.1 -
    // 0.25) * 64 = -9.6, hence -10 pixels.
    const Rect pixels{glm::floor((ink.min - distance_field::kOutside) * kPixelsPerEm),
                      glm::ceil((ink.max + distance_field::kOutside) * kPixelsPerEm)};
    glyph = Glyph{index, {pixels.min / kPixelsPerEm, pixels.max / kPixelsPerEm}};
  }
  return glyph ? &*glyph : nullptr;
}

std::optional<AtlasRegion> Font::Region(Glyph& glyph) {
  const Atlas& atlas = Global<Atlas>();
  // A slot that is held but not kept is made anew while budget remains, and used as it stands
  // after that. One that is not held is made whatever the budget.
  const bool mayMove = !atlas.Keeps(glyph.slot) && atlas.Budget() > 0;
  if (mayMove || !atlas.Holds(glyph.slot)) {
    Make(glyph);
    if (!atlas.Holds(glyph.slot)) return {};
  }
  return glyph.slot.region;
}

bool Font::MakeAhead(Glyph& glyph) {
  const Atlas& atlas = Global<Atlas>();
  if (atlas.Keeps(glyph.slot)) return true;
  const glm::ivec2 size = glm::round(glyph.box.Size() * kPixelsPerEm);
  if (atlas.Budget() < std::int64_t{size.x} * size.y) return false;
  Make(glyph);
  return atlas.Keeps(glyph.slot);
}

void Font::Make(Glyph& glyph) {
  Atlas& atlas = Global<Atlas>();
  // Relies on FindGlyph having made the glyph, which it does only when LoadOutline gives an
  // outline.
  const auto segments =
      OutlineFlattener(glyph.box, _face->emsPerUnit).Flatten(*_face->LoadOutline(glyph.index));
  const glm::ivec2 size = glm::round(glyph.box.Size() * kPixelsPerEm);
  glyph.slot = atlas.Add(distance_field::Make(segments, size.x, size.y));
  atlas.Spend(size.x * size.y);
}

}  // namespace boltara
