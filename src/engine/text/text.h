#pragma once

#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/core/signal.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_style.h"

namespace boltara {

// Lettering in its node's rectangle, sharp at any size. It is laid out again only when the text,
// the format or the rectangle has changed. Unlike other graphics it takes no touches at first.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextFormat format = {}, TextMaterial material = {});

  // The text on a component's node; throws when there is none.
  static Text& Beside(const Component& component);

  // UTF-8; what is not valid shows as a replacement mark.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  // For what a player typed: it is never read as markup.
  void SetPlainText(std::string text);
  // What is shown, without markup.
  const std::string& PlainText() const;

  // The quads may be moved; that lasts until the next layout.
  TextGeometry& Geometry();
  // Lays the text out afresh.
  TextGeometry& RebuildGeometry();
  // Rises with every layout.
  int LayoutCount() const { return _layoutCount; }

  // Unwrapped and unshrunk.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Paint(Painter& painter) override;
  bool StaysInsideRect() const override { return false; }

  TextFormat format;
  TextMaterial material;
  // Raised with each new layout, before it is drawn.
  Signal<TextGeometry&> onLayout;
  // Raised at each drawing with a copy of the geometry, for effects that move.
  Signal<TextGeometry&> onDraw;

 private:
  struct Layout {
    TextFormat format;
    Rect rect;
    TextGeometry geometry;
  };
  struct MeasuredHeight {
    TextFormat format;
    float width, height;
  };

  void Assign(std::string text, bool isPlain);
  const ShapedText& Shaped() const;
  void PaintGlyphs(Painter& painter, const TextGeometry& geometry) const;

  std::string _text;
  bool _isPlain = false;
  int _layoutCount = 0;
  std::optional<Layout> _layout;
  mutable std::optional<ShapedText> _shaped;
  mutable std::optional<MeasuredHeight> _measured;
};

}  // namespace boltara
