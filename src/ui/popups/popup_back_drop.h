#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace boltara {

class CanvasGroup;
class Popup;
class Text;

// Dims, and keeps touches from, all that lies behind one popup. It is that popup's sibling.
class PopupBackDrop final : public Component, public IClickHandler {
 public:
  static constexpr Rgba kDimColor = Rgba::Hex(0x120a30, 0.8f);

  static void Build(Node& node);

  Tween Enter();
  Tween Exit();
  void AssignPopup(Popup& popup);
  Popup* GetPopup() const { return _popup.Get(); }
  void ActiveTextTapToContinue(bool isActive);

  void OnPointerClick(const PointerEvent& pointer) override;

  Ref<Text> txtTapToContinue;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Tween FadeTo(float alpha);

  Ref<CanvasGroup> _group;
  float _endAlpha = 1;
  Ref<Popup> _popup;
};

}  // namespace boltara
