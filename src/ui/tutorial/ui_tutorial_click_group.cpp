/*
 * Shows a copy of a target control in a hole of the same place and size, with an arrow swinging
 * beside it. SetTargetRect makes a new copy each time, and the late update moves the hole along
 * with a followed target. Disabling the hole destroys the copy and stops the arrow, so
 * SetTargetRect is needed again before the next showing.
 */
#include "ui/tutorial/ui_tutorial_click_group.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "ui/buttons/v_button.h"

namespace boltara {
namespace {

// Counter-clockwise from the top.
float AngleOf(UITutorialClickGroup::ArrowDirection side) {
  using enum UITutorialClickGroup::ArrowDirection;
  return side == Left ? 90 : side == Bot ? 180 : side == Right ? 270 : 0;
}

}  // namespace

void UITutorialClickGroup::SetTargetRect(Node& target, bool isUpdate,
                                         ArrowDirection arrowDirection) {
  _target = target;
  _isFollowTarget = isUpdate;
  CopyTarget();
  tween::Kill(*arrow);
  arrow->SetActive(arrowDirection != ArrowDirection::None);
  if (arrow->IsActiveSelf()) SetUpArrow(arrowDirection);
}

void UITutorialClickGroup::SetOnClick(Action action) {
  // Takes the former action away first, so that a hole used again does not run both.
  button->RemoveOnClick();
  button->RegisterOnClick([this, action = std::move(action)]() mutable {
    // Hidden before the action runs, so the action may show this hole again without its being
    // hidden afterwards.
    GetNode().SetActive(false);
    CallOnce(action);
  });
}

void UITutorialClickGroup::OnLateUpdate() {
  // Only the position follows; size and scale stay as they were when copied.
  if (_isFollowTarget && _target) GetNode().SetPosition(_target->Position());
}

void UITutorialClickGroup::OnDisable() {
  tween::Kill(*arrow);
  DropClone();
}

void UITutorialClickGroup::CopyTarget() {
  const RectTransform& original = _target->UiRect();
  Node& hole = GetNode();
  // The press that hid it may have left it shrunk.
  tween::Kill(hole);
  hole.SetLocalScale(1);
  hole.UiRect().SetPivot(original.Pivot()).SetSize(glm::round(original.Size()));
  hole.SetPosition(_target->Position());

  DropClone();
  clickHolder->UiRect().SetPivot(original.Pivot());
  // At scale 1 the holder's world scale is just what its parents give. With parents at 0.5 and a
  // target at 2 the holder then gets 4, and the copy appears as large as the target.
  clickHolder->SetLocalScale(1);
  clickHolder->SetLocalScale(_target->WorldScale() / clickHolder->WorldScale());
  // The target's own scale is already counted in the holder's, so the copy goes back to 1.
  _clone = _target->Clone(*clickHolder, [](Node& copy) {
    copy.SetLocalScale(1);
    copy.UiRect().Stretch();
  });
  _clone->SetActive(true);
}

void UITutorialClickGroup::DropClone() {
  if (_clone) _clone->Destroy();
  _clone = nullptr;
}

void UITutorialClickGroup::SetUpArrow(ArrowDirection direction) {
  const Quat turn = AngleAxis(AngleOf(direction), kForward);
  // Rounding removes the small error of the rotation: 90 degrees gives exactly (-1, 0).
  const Vec2 outwards = glm::round(turn * kUp);
  // Half of both heights: an arrow of 130 and a target of 200 give 165, and with an `arrowMove` of
  // 50 the swing starts at 215.
  const float nearest = (arrow->UiRect().Size().y + _target->UiRect().Size().y) / 2;
  arrow->SetLocalRotation(turn);
  arrow->SetAsLastSibling();
  tween::AnchoredMove(*arrow, outwards * nearest, arrowMoveDuration)
      .From(outwards * (nearest + arrowMove))
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace boltara
