#pragma once

#include "contracts/tutorial.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class VButton;

// A copy of a control, shown above the tutorial's dark while the control itself stays below.
class UITutorialClickGroup final : public Component {
 public:
  using ArrowDirection = TutorialData::TutorialArrowDirection;

  // With `isUpdate` it follows the target.
  void SetTargetRect(Node& target, bool isUpdate, ArrowDirection arrowDirection);
  // The first press hides the hole and runs the action.
  void SetOnClick(Action action);

  Ref<VButton> button;
  // Points down when it is not turned.
  Ref<Node> arrow;
  float arrowMove = 50;
  // Each way.
  float arrowMoveDuration = 1;
  Ref<Node> clickHolder;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void CopyTarget();
  void DropClone();
  void SetUpArrow(ArrowDirection direction);

  bool _isFollowTarget = false;
  Ref<Node> _target;
  Ref<Node> _clone;
};

}  // namespace boltara
