#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/theme/element.h"

namespace boltara {

class CanvasGroup;
class Image;
class Text;

// "+3" and an icon, which show up beside an event's home button and then go into it.
class CurrencyAttractionMoveFast final : public Component {
 public:
  void SetValue(int value);
  void SetCurrency(Sprite icon);
  // Both call back as the icon arrives.
  void StartJump(Action onDone) { Run(Jump(std::move(onDone))); }
  void StartMove(Action onDone) { Run(Slide(std::move(onDone))); }

  Ref<CanvasGroup> canvas;
  // -1 comes from the left, 1 from the right.
  float direction = -1;
  Ref<Text> txtValue;
  Ref<Image> imCurrency;
  Ref<Node> _VfxCollect;

 private:
  Task<> Jump(Action onDone);
  Task<> Slide(Action onDone);
  Node& Begin(Vec2 position, float scale);
  void Arrive();
  Task<> Finish(Tween animation);
};

// To be centred on the button.
Element CurrencyPop(Sprite icon, float direction = -1);

}  // namespace boltara
