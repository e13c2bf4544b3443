/*
 * Breaks shaped glyphs into lines and places them as quads. LayOutText settles the font size
 * first, breaks the text for the room at that size, judges whether it fits, cuts it if an ellipsis
 * is wanted, and then places the lines. Working in ems means that another size changes only the
 * room, not the advances. Lines are views into the shaped glyphs, which must outlive them.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "engine/canvas/painter.h"
#include "engine/text/font.h"

// Until the glyphs are placed, all lengths here are in ems.
namespace boltara {
namespace {

using Glyphs = std::span<const ShapedGlyph>;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// So that a text fits a rectangle of its own preferred size, however that was rounded.
constexpr float kSlack = 0.01f;
// What a layout leaves above and below the lines, together.
constexpr float kPreferredMargin = 0.2f;
// Nine halvings leave 1/512 of the range: between 16 and 48 that is about 0.06 units.
constexpr int kShrinkSteps = 9;

struct Line {
  Glyphs glyphs;
  float width = 0;
  bool endsInsideWord = false;
  bool hasEllipsis = false;
};

bool IsBlank(const ShapedGlyph& glyph) { return glyph.codePoint == U' '; }
bool IsBreak(const ShapedGlyph& glyph) { return glyph.codePoint == U'\n'; }

// Blanks at the end would push centred and right-aligned lines aside, so they go; leading blanks
// stay.
Line Trimmed(Glyphs glyphs) {
  while (!glyphs.empty() && IsBlank(glyphs.back())) glyphs = glyphs.first(glyphs.size() - 1);
  Line line{glyphs};
  for (const ShapedGlyph& glyph : glyphs) line.width += glyph.advance;
  return line;
}

// How many of the first glyphs fit a width. Blanks may hang over.
std::size_t CountFitting(Glyphs glyphs, float width) {
  std::size_t count = 0;
  for (const ShapedGlyph& glyph : glyphs) {
    width -= glyph.advance;
    // In a width of 1, glyphs of 0.5 and 0.5, a blank of 0.25 and another 0.5 give 3: the blank
    // may overshoot, the next glyph may not.
    if (width < 0 && !IsBlank(glyph)) break;
    ++count;
  }
  return count;
}

// Goes back from the last fitting glyph to just after a blank or hyphen: if "ab c" of "ab cd"
// fits, the line is "ab" and "cd" goes on. An empty paragraph still makes one empty line.
void WrapParagraph(Glyphs rest, float width, std::vector<Line>& lines) {
  do {
    const std::size_t fitting = CountFitting(rest, width);
    std::size_t count = fitting;
    if (fitting < rest.size()) {
      while (count > 0 && !IsBlank(rest[count - 1]) && rest[count - 1].codePoint != U'-') --count;
    }
    const bool splitsWord = count == 0 && !rest.empty();
    // Takes at least one glyph, or a room narrower than a glyph would loop forever.
    if (splitsWord) count = std::max<std::size_t>(fitting, 1);
    lines.push_back(Trimmed(rest.first(count)));
    lines.back().endsInsideWord = splitsWord;
    rest = rest.subspan(count);
  } while (!rest.empty());
}

// Gives at least one line even for no glyphs. BlockHeight needs that, as its unsigned count minus
// one would wrap around at zero. A break at the very end adds an empty line.
std::vector<Line> BreakLines(Glyphs glyphs, const TextFormat& format, float width) {
  std::vector<Line> lines;
  for (auto start = glyphs.begin();;) {
    const auto end = std::find_if(start, glyphs.end(), IsBreak);
    WrapParagraph({start, end}, format.wrap ? width : kUnlimited, lines);
    if (end == glyphs.end()) return lines;
    start = end + 1;
  }
}

float BlockHeight(std::size_t lineCount, const TextFormat& format) {
  return 1 + (lineCount - 1) * format.lineHeight;
}

Vec2 Room(Vec2 rectSize, float fontSize) {
  const auto inEms = [&](float side) { return side > 0 ? side / fontSize + kSlack : kUnlimited; };
  return {inEms(rectSize.x), inEms(rectSize.y)};
}

bool Fits(const std::vector<Line>& lines, const TextFormat& format, Vec2 room) {
  return BlockHeight(lines.size(), format) <= room.y &&
         std::none_of(lines.begin(), lines.end(),
                      [&](const Line& line) { return line.width > room.x; });
}

// Halves the range between the two sizes, taking for granted that what fits at one size also fits
// at smaller ones. A split word counts as not fitting here, so text shrinks before its words are
// broken.
float FittingSize(Glyphs glyphs, const TextFormat& format, Vec2 rectSize) {
  const auto fitsAt = [&](float size) {
    const Vec2 room = Room(rectSize, size);
    const std::vector<Line> lines = BreakLines(glyphs, format, room.x);
    return Fits(lines, format, room) &&
           std::none_of(lines.begin(), lines.end(), std::mem_fn(&Line::endsInsideWord));
  };
  if (!format.shrinkToFit || fitsAt(format.size)) return format.size;
  float small = std::min(format.minSize, format.size), large = format.size;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fitsAt(middle) ? small : large) = middle;
  }
  // The largest size that was seen to fit, or the smallest allowed, untested, when none did.
  return small;
}

void Truncate(std::vector<Line>& lines, const TextFormat& format, Vec2 room, float ellipsisWidth) {
  const std::size_t lineCount = lines.size();
  while (lines.size() > 1 && BlockHeight(lines.size(), format) > room.y) lines.pop_back();
  for (Line& line : lines) {
    // The last line kept stands for the dropped ones, so it gets dots even when it is short
    // enough.
    const bool hidesLines = &line == &lines.back() && lines.size() < lineCount;
    if (line.width <= room.x && !hidesLines) continue;
    line = Trimmed(line.glyphs.first(CountFitting(line.glyphs, room.x - ellipsisWidth)));
    line.width += ellipsisWidth;
    line.hasEllipsis = true;
  }
}

// Where a length starts when it is aligned in a range; 0 is its low end and 1 its high end.
float Aligned(float low, float high, float length, float alignment) {
  // Centred in 0 to 100, a length of 40 starts at 30; one of 140 starts at -20 and sticks out
  // evenly.
  return Lerp(low, high - length, alignment);
}

// Adds the glyphs to the geometry's last line and moves the pen on, in the node's space.
void Place(Glyphs glyphs, Vec2& pen, TextGeometry& geometry) {
  const float size = geometry.fontSize;
  for (const ShapedGlyph& shaped : glyphs) {
    if (shaped.glyph) {
      const Vec2 origin = pen + shaped.offset * size;
      const Rect& box = shaped.glyph->box;
      geometry.quads.push_back({
          .corners = CornersOf({origin + box.min * size, origin + box.max * size}),
          .baseline = pen.y,
          .line = static_cast<int>(geometry.lineOffsets.size()) - 1,
          .character = shaped.character,
          .color = shaped.color,
          .glyph = shaped.glyph,
      });
    }
    pen.x += shaped.advance * size;
  }
}

void PlaceLines(const std::vector<Line>& lines, std::span<ShapedGlyph> ellipsis,
                const TextFormat& format, Rect rect, TextGeometry& geometry) {
  const float size = geometry.fontSize;
  // Relies on the enumerators' order: left, center and right give 0, 0.5 and 1. The vertical share
  // is flipped because y points up.
  const float across = static_cast<int>(format.align) / 2.0f;
  const float upwards = 1 - static_cast<int>(format.verticalAlign) / 2.0f;
  const float height = BlockHeight(lines.size(), format) * size;
  const float bottom = Aligned(rect.min.y, rect.max.y, height, upwards);
  // Centres the capitals in the em: with a cap height of 0.7 at size 100 the baseline lies 85
  // below the top, leaving 15 above and below them.
  const float firstBaseline = bottom + height - (1 + Font::Get(format.font).CapHeight()) / 2 * size;

  geometry.bounds = {{kUnlimited, bottom}, {-kUnlimited, bottom + height}};
  for (const Line& line : lines) {
    const float offset = -format.lineHeight * size * geometry.lineOffsets.size();
    // Must come before Place, which takes the line's number from the size of this list.
    geometry.lineOffsets.push_back(offset);
    Vec2 pen(Aligned(rect.min.x, rect.max.x, line.width * size, across), firstBaseline + offset);
    geometry.bounds.min.x = std::min(geometry.bounds.min.x, pen.x);
    Place(line.glyphs, pen, geometry);
    if (line.hasEllipsis) {
      for (ShapedGlyph& dot : ellipsis) {
        if (line.glyphs.empty()) break;
        // The dots share the last glyph's character, so a typewriter shows them together with it.
        dot.character = line.glyphs.back().character;
        dot.color = line.glyphs.back().color;
      }
      Place(ellipsis, pen, geometry);
    }
    geometry.bounds.max.x = std::max(geometry.bounds.max.x, pen.x);
  }
}

}  // namespace

TextGeometry LayOutText(const ShapedText& text, const TextFormat& format, Rect rect) {
  TextGeometry geometry{.fontSize = FittingSize(text.glyphs, format, rect.Size()),
                        .characterCount = text.characterCount};
  const Vec2 room = Room(rect.Size(), geometry.fontSize);
  std::vector<Line> lines = BreakLines(text.glyphs, format, room.x);
  // Judged before the cut, so a truncated text still reports that it did not fit.
  geometry.fits = Fits(lines, format, room);

  std::vector<ShapedGlyph> ellipsis;
  if (format.ellipsis && !geometry.fits) {
    ellipsis = Font::Get(format.font).Shape(U"...");
    Truncate(lines, format, room, Trimmed(ellipsis).width);
  }
  geometry.quads.reserve(text.glyphs.size());
  PlaceLines(lines, ellipsis, format, rect, geometry);
  return geometry;
}

float MeasureTextWidth(const ShapedText& text, const TextFormat& format) {
  float longest = 0, width = 0;
  for (const ShapedGlyph& glyph : text.glyphs) {
    width = IsBreak(glyph) ? 0 : width + glyph.advance;
    longest = std::max(longest, width);
  }
  return longest * format.size;
}

float MeasureTextHeight(const ShapedText& text, const TextFormat& format, float width) {
  if (text.glyphs.empty()) return 0;
  const auto lines = BreakLines(text.glyphs, format, Room({width, 0}, format.size).x);
  // Two lines at a line height of 1.2 and size 50 need (2.2 + 0.2) * 50 = 120.
  return (BlockHeight(lines.size(), format) + kPreferredMargin) * format.size;
}

}  // namespace boltara
