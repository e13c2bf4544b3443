#include "ui/popups/popup.h"

#include "framework/services/services.h"
#include "ui/popups/popup_back_drop.h"
#include "ui/views/navigator_database.h"

namespace boltara {

void Popup::AssignBackDrop(PopupBackDrop& backDrop) {
  _backDrop = backDrop;
  backDrop.AssignPopup(*this);
}

void Popup::OnBackdropClick() {
  if (isBackDropClickedExitPopup) Close();
}

ITransitionAnimation* Popup::GetDefaultEnterTransitionAnimation() {
  return Services::Get<NavigatorDatabase>().DefaultPopupEnterAnimation();
}

ITransitionAnimation* Popup::GetDefaultExitTransitionAnimation() {
  return Services::Get<NavigatorDatabase>().DefaultPopupExitAnimation();
}

void Popup::StartEnter() {
  if (!_backDrop) return;
  _backDrop->GetNode().SetActive(true);
  _backDrop->Enter();
}

void Popup::EndEnter() {
  if (!_backDrop) return;
  _backDrop->ActiveTextTapToContinue(isBackDropClickedExitPopup && isShowTextTapToContinue);
}

void Popup::StartExit() {
  if (_backDrop) _backDrop->Exit();
}

void Popup::EndExit() {
  if (!recyclePopup) GetNode().Destroy();
  if (!_backDrop) return;
  _backDrop->GetNode().SetActive(false);
  _backDrop->ActiveTextTapToContinue(false);
  if (!recyclePopup) _backDrop->GetNode().Destroy();
}

}  // namespace boltara
