/*
 * Asks for consent to a loss, and runs onContinue only once the accepted warning has closed.
 */
#include "features/lose_flow/ui/popup_warning_lose.h"

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "ui/buttons/v_button.h"

namespace boltara {

void PopupWarningLose::OnAwake() {
  // Both buttons share one handler, as StartEnter shows just the group that fits the type.
  btnQuit->RegisterOnClick(*this, &PopupWarningLose::Continue);
  btnReplay->RegisterOnClick(*this, &PopupWarningLose::Continue);
}

void PopupWarningLose::StartEnter() {
  Popup::StartEnter();
  groupReplay->SetActive(PopupData().type == ELosePopupType::Replay);
  groupQuit->SetActive(PopupData().type == ELosePopupType::Quit);
}

void PopupWarningLose::Continue() {
  _isContinue = true;
  Close();
}

void PopupWarningLose::EndExit() {
  Popup::EndExit();
  // Closing in another way leaves the flag unset, which ends the lose flow.
  if (_isContinue) Call(PopupData().onContinue);
}

}  // namespace boltara
