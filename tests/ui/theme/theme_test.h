/*
 * Gives theme tests a tall screen, a way to mount an element and helpers to compare the rectangles
 * it ends up with.
 */
#pragma once

#include "engine/render/screen.h"

#include "support/ui_test.h"
#include "ui/theme/theme.h"

namespace boltara {

// A screen whose pixels are canvas units.
class ThemeTest : public UiTest {
 protected:
  ThemeTest() {
    Screen::Resize(1080, 2340);
    Step();
  }

  Node& Show(const Element& element) {
    Node& node = Mount(*canvas, element);
    Step();
    return node;
  }

  static Rect OnScreen(const Ref<Node>& node) { return node->UiRect().WorldRect(); }

  static bool Encloses(Rect outer, Rect inner) {
    // Draws the inner rectangle in on all sides, so that rounding on a shared edge does not count
    // as sticking out.
    constexpr float kRounding = 0.1f;
    return outer.Contains(inner.min + kRounding) && outer.Contains(inner.max - kRounding);
  }
};

}  // namespace boltara
