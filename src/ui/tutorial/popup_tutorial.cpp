/*
 * Sets up what a tutorial step shows: the action behind the background, the holes over the targets
 * and the text box. Each set-up call replaces what the one before it left, and the whole popup can
 * be made transparent for a while and brought back.
 */
#include "ui/tutorial/popup_tutorial.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/text/text.h"
#include "framework/pools/list_pools.h"
#include "ui/buttons/v_button.h"
#include "ui/tutorial/ui_tutorial_click_group.h"

namespace boltara {

void PopupTutorial::OnAwake() {
  // A copy, since the action may set up the next step.
  btnBackground->RegisterOnClick(*this, [this] { Call(Action(_onClickBackground)); });
}

void PopupTutorial::SetupBackground(Action onClickBackground) {
  _onClickBackground = std::move(onClickBackground);
}

void PopupTutorial::SetupClickableHole(const std::vector<Ref<Node>>& targets,
                                       const std::vector<Action>& onClicks, bool isUpdate,
                                       TutorialData::TutorialArrowDirection arrowDirection) {
  UIExtensions::Free(clickableHoles);
  // All are obtained first, so that none is copied together with a clone.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    UIExtensions::Obtain(clickableHoles)->GetNode().SetActive(true);
  }
  Layout::RebuildAll();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // An empty target still uses up its hole, so one index stands for the same target, hole and
    // action throughout.
    if (!targets[i]) {
      clickableHoles[i]->GetNode().SetActive(false);
      continue;
    }
    clickableHoles[i]->SetTargetRect(*targets[i], isUpdate, arrowDirection);
    // Throws if there are fewer actions than targets.
    clickableHoles[i]->SetOnClick(onClicks.at(i));
  }
}

void PopupTutorial::SetTutorialText(std::string text, Vec2 screenPoint, Vec2 sizeDelata) {
  rectText->SetActive(static_cast<bool>(txt));
  if (!txt) return;
  // Each axis has its own factor: on a canvas of 1620 by 2340 it is (1.5, 1), and the point (540,
  // 1170) becomes (810, 1170).
  const Vec2 scale = Canvas::Size() / Base_Screen_Size;
  rectText->UiRect().SetAnchoredPosition(screenPoint * scale).SetSizeDelta(sizeDelata * scale);
  txt->SetText(std::move(text));
}

void PopupTutorial::TemporaryHidePopup(bool isHide) {
  // A fade still running would overwrite the alpha set here.
  tween::Kill(*canvasGroup);
  canvasGroup->alpha = isHide ? 0 : 1;
}

Tween PopupTutorial::DOTemporaryHidePopup(bool isHide, float duration) {
  tween::Kill(*canvasGroup);
  return tween::Fade(*canvasGroup, isHide ? 0 : 1, duration);
}

}  // namespace boltara
