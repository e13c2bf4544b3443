#pragma once

#include <utility>

#include "engine/canvas/pointer.h"
#include "engine/canvas/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class CutOut;

// The spotlight: the hole in the dark, and the one place that can be pressed.
class TutorialButton final : public Component, public IClickHandler {
 public:
  // Takes the target's place and size, and the shape of its image.
  void SetTarget(Node& target);
  void SetOnClick(Action onClick) { _onClick = std::move(onClick); }

  void OnPointerClick(const PointerEvent&) override { Call(_onClick); }

  // Its hole is the image of this node.
  Ref<CutOut> _unMask;
  // The shape for a target without a picture of its own.
  Sprite circleSprite;

 private:
  Action _onClick;
};

}  // namespace boltara
