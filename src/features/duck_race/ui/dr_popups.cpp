/*
 * Chooses which duck race popup the home screen opens and carries the player from one to the next.
 * Show picks the end of a run, a new start or the race itself. The start popup leads to the race
 * after its button was pressed, and the search popup closes itself and then calls back its opener.
 */
#include "features/duck_race/ui/dr_popups.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/duck_race/dr_config.h"
#include "features/duck_race/ui/dr_popup_main.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"

namespace boltara::DuckRace {
bool DR_PopupShower::CanShow() const {
  if (!IsRunOver(*_Service)) {
    const int unshown = _Service->ScorePopupCache();
    // A broken streak, such as -2, is enough to show the race; a gain of 1 counts only if it won a
    // race still unconfirmed, and 0 leaves it to ForceShowStartEvent.
    return _Service->ForceShowStartEvent() || unshown < 0 ||
           (unshown > 0 && _Service->IsPWin() && !_Service->IsStageConfirmed());
  }
  return _Service->IsWorked() && _Service->IsNotConfirmedCompleted();
}

void DR_PopupShower::Show() {
  if (IsRunOver(*_Service)) {
    App::OpenPopup<DR_Popup_End>(_Service->GetRewardsMissing());
  } else if (_Service->IsStartEvent()) {
    App::OpenPopup<DR_Popup_Start>();
  } else {
    App::OpenPopup<DR_Popup_Main>();
  }
}

void DR_Popup_Start::OnAwake() {
  _BtnStart->RegisterOnClick(*this, [this] {
    _IsStarted = true;
    Close();
  });
  _BtnInfo->RegisterOnClick(*this, [] { App::OpenPopup<DR_Popup_Info>(); });
}

void DR_Popup_Start::StartEnter() {
  Popup::StartEnter();
  _TxtContent->SetText(
      fmt::format("Start Duck Race {} to win amazing rewards and advance to the next race!",
                  _Service->NextStage()));
}

void DR_Popup_Start::EndExit() {
  Popup::EndExit();
  // The race opens after this popup has closed, and closing it without Start opens nothing.
  if (_IsStarted) App::OpenPopup<DR_Popup_Main>();
  _Service->UpEventStartWaitTimes();
}

void DR_Popup_Searching::StartEnter() {
  PopupT::StartEnter();
  Run(Search());
}

Task<> DR_Popup_Searching::Search() {
  co_await Delay(kSearchSeconds);
  Close();
}

void DR_Popup_Searching::EndExit() {
  PopupT::EndExit();
  if (const auto& onClosed = PopupData()) onClosed();
}

void DR_Popup_End::ConfirmRun() {
  IDRService& service = IDRService::Service();
  // A race that was already confirmed, by a claim or a loss, is not confirmed twice; the run
  // itself is confirmed last.
  if (!service.IsStageConfirmed()) service.OnConfirmStage();
  service.ConfirmEventFinished();
}

std::string DR_Popup_End::ClaimTitle() const { return DRConsts::DRClaimTitle; }
std::string DR_Popup_End::Placement() const { return DRConsts::DRPlacement; }

Task<> DR_Popup_End::PushStart() { co_await Popups().Push<DR_Popup_Start>(); }

}  // namespace boltara::DuckRace
