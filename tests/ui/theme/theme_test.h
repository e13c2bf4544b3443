#pragma once

#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "ui/theme/theme.h"

namespace boltara {

// An empty canvas on a screen whose pixels are canvas units.
class ThemeTest : public EngineTest {
 protected:
  ThemeTest() {
    Screen::Resize(1080, 2340);
    canvas->Add<Canvas>();
  }

  Node& Show(const Element& element) {
    Node& node = Mount(*canvas, element);
    Step();
    return node;
  }

  static Rect OnScreen(const Ref<Node>& node) { return node->UiRect().WorldRect(); }

  static bool Encloses(Rect outer, Rect inner) {
    constexpr float kRounding = 0.1f;
    return outer.Contains(inner.min + kRounding) && outer.Contains(inner.max - kRounding);
  }

  Ref<Node> canvas = Scenes::KeepAlive().AddChild("Canvas");
};

}  // namespace boltara
