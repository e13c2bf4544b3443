/*
 * Turns a string into glyph quads and paints them, keeping the shaping, the layout and the
 * measured height in separate caches. New text empties all three, while a change of format or
 * rectangle is noticed by comparison when a result is next asked for. Painting takes the cached
 * layout, or a copy that listeners may bend, in up to three passes: shadow, outline, faces.
 */
#include "engine/text/text.h"

#include "engine/canvas/painter.h"
#include "engine/scene/node.h"
#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace boltara {
namespace {

// One pass over all the glyphs: their shadows, their outlines or their faces.
struct Layer {
  Rgba color;
  // By how many ems the glyphs are grown and moved.
  float growth = 0;
  Vec2 offset;
  bool takesTagColors = false;
};

// A tag's alpha counts in every layer but its hue only where tag colors are taken, so a half
// transparent tag fades its shadow and outline too. Layer, tag and quad alphas of 0.5, 0.5 and 1
// give 0.25.
Rgba ColorOf(const GlyphQuad& quad, const Layer& layer) {
  if (!quad.color) return layer.color.WithAlpha(layer.color.a * quad.alpha);
  const Rgba& base = layer.takesTagColors ? *quad.color : layer.color;
  return base.WithAlpha(layer.color.a * quad.color->a * quad.alpha);
}

void PaintLayer(Painter& painter, Font& font, const TextGeometry& geometry, const Layer& layer) {
  using distance_field::kInside;
  using distance_field::kOutside;
  const float pixelsPerEm = geometry.fontSize * painter.PixelScale();
  const float emptyMargin = kOutside - layer.growth;
  // The edge is one screen pixel soft, and the field's rim stays clear however small the text.
  Brush brush{.gain = (kOutside + kInside) * pixelsPerEm,
              .bias = std::min(0.5f - emptyMargin * pixelsPerEm, 0.0f)};
  // Most of a quad is margin, which is not worth filling.
  const float trim = std::max(emptyMargin - 1 / pixelsPerEm, 0.0f);
  const Vec2 offset = layer.offset * geometry.fontSize;

  for (const GlyphQuad& quad : geometry.quads) {
    brush.color = ColorOf(quad, layer);
    if (brush.color.a <= 0) continue;
    const std::optional<AtlasRegion> region = painter.Fetch(font, *quad.glyph);
    if (!region) continue;
    // The box is in ems like the trim, so this is a share of each side: 0.1 em off a box 0.8 wide
    // is 0.125. Corners and atlas region lose the same share, which keeps the glyph unstretched.
    const Vec2 inset = trim / quad.glyph->box.Size();
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad.corners;
    const Vec2 right = (bottomRight - bottomLeft) * inset.x, up = (topLeft - bottomLeft) * inset.y;
    painter.Add(QuadCorners{bottomLeft + offset + right + up, topLeft + offset + right - up,
                            topRight + offset - right - up, bottomRight + offset - right + up},
                region->Part({inset, 1.0f - inset}), brush);
  }
}

}  // namespace

Text::Text(std::string text, TextFormat format, TextMaterial material)
    : format(format), material(material), _text(std::move(text)) {
  raycastTarget = false;
}

Text& Text::Beside(const Component& component) { return *Ref(component.GetNode().Get<Text>()); }

void Text::SetText(std::string text) { Assign(std::move(text), false); }

void Text::SetPlainText(std::string text) { Assign(std::move(text), true); }

// The same string with another plain flag counts as new, since its markup is then read
// differently. Setting what is already there keeps the layout and whatever was moved in it.
void Text::Assign(std::string text, bool isPlain) {
  if (text == _text && isPlain == _isPlain) return;
  _text = std::move(text);
  _isPlain = isPlain;
  _shaped.reset();
  _layout.reset();
  _measured.reset();
}

const std::string& Text::PlainText() const { return Shaped().plain; }

const ShapedText& Text::Shaped() const {
  const bool richText = format.richText && !_isPlain;
  // Only font and markup matter to shaping, so a new size, wrapping or alignment reuses the shaped
  // row.
  if (!_shaped || _shaped->font != format.font || _shaped->richText != richText) {
    _shaped.emplace(_text, format.font, richText);
  }
  return *_shaped;
}

TextGeometry& Text::Geometry() {
  const bool isCurrent =
      _layout && _layout->format == format && _layout->rect == GetNode().UiRect().LocalRect();
  return isCurrent ? _layout->geometry : RebuildGeometry();
}

TextGeometry& Text::RebuildGeometry() {
  const Rect rect = GetNode().UiRect().LocalRect();
  _layout = {format, rect, LayOutText(Shaped(), format, rect)};
  ++_layoutCount;
  // The new layout is already stored, so what listeners move here stays in the cache.
  onLayout.Raise(_layout->geometry);
  return _layout->geometry;
}

float Text::PreferredWidth() const { return MeasureTextWidth(Shaped(), format); }

float Text::PreferredHeight(float width) const {
  if (!_measured || _measured->format != format || _measured->width != width) {
    _measured = {format, width, MeasureTextHeight(Shaped(), format, width)};
  }
  return _measured->height;
}

void Text::Paint(Painter& painter) {
  if (!onDraw.HasListeners()) return PaintGlyphs(painter, Geometry());
  // A copy, so that each drawing's effects start from the resting layout instead of adding up.
  TextGeometry animated = Geometry();
  onDraw.Raise(animated);
  PaintGlyphs(painter, animated);
}

void Text::PaintGlyphs(Painter& painter, const TextGeometry& geometry) const {
  // A size of zero would make PaintLayer divide by zero when it trims the quads.
  if (geometry.fontSize * painter.PixelScale() <= 0) return;
  Font& font = Font::Get(format.font);
  const Rgba opacity = Rgba().WithAlpha(color.a);
  const float outline = std::clamp(material.outlineWidth, 0.0f, TextMaterial::kWidestOutline);
  if (material.shadowColor.a > 0) {
    PaintLayer(painter, font, geometry,
               {material.shadowColor * opacity, outline, material.shadowOffset});
  }
  // All outlines come before the first face, so none covers a neighbour's face.
  if (outline > 0) PaintLayer(painter, font, geometry, {material.outlineColor * opacity, outline});
  PaintLayer(painter, font, geometry, {.color = color, .takesTagColors = true});
}

}  // namespace boltara
