/*
 * Runs two kinds of tutorial. The spotlight keeps its state here: ShowTutorial stores the target
 * and the action and starts an endless pulse, and a press on the spotlight ends the pulse and runs
 * the action once. The popup keeps no state here: its operations look it up among the active
 * popups each time.
 */
#include "ui/tutorial/tutorial_manager.h"

#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/core/log.h"
#include "ui/app.h"
#include "ui/tutorial/popup_tutorial.h"
#include "ui/tutorial/tutorial_button.h"
#include "ui/tutorial/tutorial_hand.h"

namespace boltara {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 1.5f;

// A popup on its way out does not count, so ShowPopupTutorial can ask for a new one while the old
// one still fades.
PopupTutorial* OpenPopup() {
  for (Popup* popup : App::PopupContainer().ActivePopups()) {
    auto* tutorial = dynamic_cast<PopupTutorial*>(popup);
    if (tutorial && !tutorial->IsExiting()) return tutorial;
  }
  return nullptr;
}

}  // namespace

// Needs `container` and `tutorialButton` to be bound already.
void TutorialManager::OnCreate() {
  container->SetActive(false);
  tutorialButton->SetOnClick([this] { OnSpotlightPressed(); });
}

void TutorialManager::ShowTutorial(Node& target, Action onClicked, ETutorialDirection direction) {
  // Must come before `_target` changes: if a spotlight is still showing, its target gets the scale
  // of 1 back here.
  StopPulse();
  _target = target;
  _onClicked = std::move(onClicked);
  container->SetActive(true);
  // SetTarget fits the hole to the target, so layouts have to be settled first.
  Layout::RebuildAll();
  tutorialButton->SetTarget(target);
  hand->SetDirection(direction);

  tween::Kill(*cvg);
  tween::Fade(*cvg, 1, kFadeSeconds).SetEase(Ease::OutQuart).From(0.0f);
  // One number drives both the button and the target, which keeps the hole and the control in
  // step: from 1 to 1.2 in 1.5 seconds, then back. OutBack goes a little past 1.2 before it
  // settles.
  _tweenScale = tween::Value(*this, 1, kPulseScale, kPulseSeconds, [this](float s) { SetPulse(s); })
                    .SetEase(Ease::OutBack)
                    .SetLoops(Tween::kForever, Loop::Yoyo);
}

// The action comes last, for it may destroy the target or show the next spotlight.
void TutorialManager::OnSpotlightPressed() {
  Log::Info("Click");
  container->SetActive(false);
  StopPulse();
  CallOnce(_onClicked);
}

void TutorialManager::SetPulse(float scale) {
  // Between spotlights the target is null and the button alone is scaled. The z scale stays as it
  // was.
  for (Node* node : {&tutorialButton->GetNode(), _target.Get()}) {
    if (node) node->SetLocalScale({scale, scale, node->LocalScale().z});
  }
}

void TutorialManager::StopPulse() {
  _tweenScale.Kill();
  SetPulse(1);
  // Cleared last, for SetPulse still needs it to reset the target.
  _target = nullptr;
}

void TutorialManager::ShowPopupTutorial() {
  if (!OpenPopup()) App::OpenPopup<PopupTutorial>();
}

void TutorialManager::HidePopupTutorial() {
  if (PopupTutorial* popup = OpenPopup()) popup->Close();
}

void TutorialManager::SetupPopupTutorial(const TutorialData& data) {
  // ShowPopupTutorial has to come first: without an open popup the data is dropped, not kept for a
  // later one.
  PopupTutorial* popup = OpenPopup();
  if (!popup) return;
  popup->SetupBackground(data.onClickBackground);
  popup->SetupClickableHole(data.clickHoles, data.onClicked, data.isFollowClickHoles,
                            data.arrowDirection);
  popup->SetTutorialText(data.text, data.txtScreenPoint, data.txtSizeDelta);
}

void TutorialManager::TemporaryHidePopup(bool isHide) {
  if (PopupTutorial* popup = OpenPopup()) popup->TemporaryHidePopup(isHide);
}

Tween TutorialManager::DOTemporaryHidePopup(bool isHide, float duration) {
  PopupTutorial* popup = OpenPopup();
  return popup ? popup->DOTemporaryHidePopup(isHide, duration) : Tween();
}

}  // namespace boltara
