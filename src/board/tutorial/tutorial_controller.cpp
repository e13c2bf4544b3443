/*
 * Leads the player through three hints. OnUpdate watches the pointer: a press ends step 1, enough
 * dragging ends step 2, and EndStep puts a pause before the next hint. Step 3 stays until the win
 * callback reaches DoneTutorial. The steps and the hand must be bound before StartTutorial, since
 * ShowStep uses them unchecked.
 */
#include "board/tutorial/tutorial_controller.h"

#include "board/dovez/dovez.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kDragToLearn = 200;  // Phone pixels.
constexpr float kPauseSeconds = 0.5f;

}  // namespace

void TutorialController::Init(IBoosterService* boosterService) { _boosterService = boosterService; }

void TutorialController::StartTutorial(Action& onWin) {
  ShowStep(eTutorialStep::Step1);
  if (_boosterService) _boosterService->DisableBtnsBooster();
  // The earlier callback is moved into the new one and runs first. The caller holds the result,
  // which may outlive this component, hence WhileAlive.
  onWin = [earlier = std::move(onWin), done = WhileAlive(*this, [this] { DoneTutorial(); })] {
    Call(earlier);
    done();
  };
}

// The level can be won without ever being turned, so any hint may still be up.
void TutorialController::DoneTutorial() {
  // An EndStep still waiting would otherwise bring up its hint after the win.
  _pause.Cancel();
  HideStep();
}

void TutorialController::ShowStep(eTutorialStep step) {
  _currentStep = step;
  step1->GetNode().SetActive(step == eTutorialStep::Step1);
  step2->GetNode().SetActive(step == eTutorialStep::Step2);
  step3->GetNode().SetActive(step == eTutorialStep::Step3);
  handRoot->SetActive(step == eTutorialStep::Step1 && _dovez);
  if (handRoot->IsActiveSelf()) PlaceHand();
  // A finger may be down already.
  _lastMousePos = Input::PointerPosition();
}

Task<> TutorialController::EndStep(eTutorialStep next) {
  // The step is None during the pause, so OnUpdate ignores the pointer and cannot start a second
  // pause.
  HideStep();
  co_await Delay(kPauseSeconds);
  ShowStep(next);
}

void TutorialController::OnUpdate() {
  if (_currentStep == eTutorialStep::Step1 && _dovez) UpdateTapStep();
  if (_currentStep == eTutorialStep::Step2) UpdateDragStep();
}

void TutorialController::PlaceHand() {
  const Vec2 screenPoint = Ref(Camera::Main())->WorldToScreenPoint(_dovez->GetNode().Position());
  handRoot->SetPosition({screenPoint, 0});
}

void TutorialController::UpdateTapStep() {
  PlaceHand();
  if (!Input::PointerDown()) return;
  _dovez->TryMove();
  _pause = Run(EndStep(eTutorialStep::Step2));
}

void TutorialController::UpdateDragStep() {
  const Vec2 pointer = Input::PointerPosition();
  // The frame of a new press is left out, as the finger may land far from the last position.
  // Separate drags add up: 120 and then 90 make 210, past the 200 needed.
  if (Input::PointerHeld() && !Input::PointerDown()) {
    _dragValue += Screen::ToPhonePixels(glm::distance(_lastMousePos, pointer));
  }
  _lastMousePos = pointer;
  if (_dragValue > kDragToLearn) _pause = Run(EndStep(eTutorialStep::Step3));
}

}  // namespace boltara
