/*
 * Picks the texts with at least one quad out of the visible graphics, in the order they come, and
 * maps the middle of their lines to screen pixels to test it against screen and clip.
 */
#include "engine/text/visible_texts.h"

#include "engine/canvas/visible_graphics.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"

namespace boltara {

std::vector<VisibleText> VisibleTexts() {
  const Rect screen{Vec2(0), Screen::Size()};
  std::vector<VisibleText> texts;
  for (const VisibleGraphic& visible : VisibleGraphics()) {
    auto* text = dynamic_cast<Text*>(visible.graphic);
    if (!text || !visible.IsDrawn() || text->Geometry().quads.empty()) continue;
    const Vec2 center = visible.toScreen * Vec4(text->Geometry().bounds.Center(), 0, 1);
    if (screen.Contains(center) && visible.clip.Contains(center)) texts.push_back({text, center});
  }
  return texts;
}

}  // namespace boltara
