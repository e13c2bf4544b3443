#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {

// An engine with one empty overlay canvas.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { canvas.Add<Canvas>(); }

  // A child whose middle lies at `position` from its parent's.
  static Node& AddRect(Node& parent, Vec2 size, Vec2 position = {}) {
    Node& node = parent.AddChild();
    node.UiRect().SetSize(size).SetAnchoredPosition(position);
    return node;
  }

  Node& canvas = Scenes::KeepAlive().AddChild("Canvas");
};

}  // namespace boltara
