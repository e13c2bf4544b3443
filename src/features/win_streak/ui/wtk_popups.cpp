/*
 * Decides which win streak popup the home screen shows and links the popups to each other. The
 * start popup leads to the main one, and the main one clears the start flag that Show() tests.
 */
#include "features/win_streak/ui/wtk_popups.h"

#include "engine/scene/node.h"
#include "features/win_streak/ui/wtk_popup_main.h"
#include "features/win_streak/wtk_config.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"

namespace boltara::WinStreak {
bool WTK_PopupShower::CanShow() const {
  // The cache is negative while a loss outweighs later wins: losing 5 and winning 1 leaves -4,
  // which still shows.
  if (!IsRunOver(*_service)) return _service->IsStartEvent() || _service->ScorePopupCache() < 0;
  return _service->IsWorked() && _service->IsNotConfirmedCompleted();
}

void WTK_PopupShower::Show() {
  if (IsRunOver(*_service)) {
    App::OpenPopup<WTK_Popup_End>(_service->GetRwsForgotten());
  } else if (_service->IsStartEvent()) {
    App::OpenPopup<WTK_Popup_Start>();
  } else {
    App::OpenPopup<WTK_Popup_Main>();
  }
}

void WTK_Popup_Start::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { Close(); });
}

void WTK_Popup_Start::EndExit() {
  Popup::EndExit();
  App::OpenPopup<WTK_Popup_Main>();
}

void WTK_Popup_End::StartEnter() {
  LiveEventEndPopup::StartEnter();
  // The run is not confirmed yet, so its record still tells how far it climbed.
  if (PopupData().empty()) _OBEmpty->SetActive(IWTKService::Service().LevelPass() > 0);
}

std::string WTK_Popup_End::Placement() const { return WTKConst::WTKPlacement; }

Task<> WTK_Popup_End::PushStart() { co_await Popups().Push<WTK_Popup_Start>(); }

}  // namespace boltara::WinStreak
