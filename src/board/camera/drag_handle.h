#pragma once

#include "board/contracts/ignore_click.h"
#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace boltara {

class IDragHandle {
 public:
  virtual ~IDragHandle() = default;

  // With the phone pixels that a finger has moved since its last drag event.
  virtual Signal<Vec2>& OnDeltaDrag() = 0;
};

// The surface on which the player drags to turn the model. Its node needs a graphic to be touched.
class DragHandle : public Component, public IDragHandle, public IDragHandler, public IIgnoreClick {
 public:
  Signal<Vec2>& OnDeltaDrag() override { return _onDeltaDrag; }
  void OnDrag(const PointerEvent& pointer) override {
    _onDeltaDrag.Raise(pointer.delta * Screen::ToPhonePixels(1));
  }

 private:
  Signal<Vec2> _onDeltaDrag;
};

}  // namespace boltara
