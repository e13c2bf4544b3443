/*
 * Leads the player from a wish to quit or replay, through the warnings that apply, to the loss
 * itself. StartLoseFlow resets the flags and NextStep opens one warning at a time, each getting a
 * callback that carries the flow on. With nothing left to warn of, OnLose takes the losses and
 * leaves the level.
 */
#include "features/lose_flow/lose_flow.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "contracts/battle_pass.h"
#include "contracts/event_warnings.h"
#include "contracts/game_controller.h"
#include "contracts/lives.h"
#include "contracts/scene_flow.h"
#include "engine/core/callback.h"
#include "features/lives/play_gate.h"
#include "features/lose_flow/ui/popup_warning_lose.h"
#include "ui/app.h"

namespace boltara {
namespace {

// The season pass's warning, as the timed events' rows, is there only with the pass.
bool PassCanWarning() {
  // TryGet may give null, which counts as nothing to lose.
  const auto* pass = IBattlePassWarningLose::TryGet();
  return pass && pass->CanWarning();
}

}  // namespace

bool LoseFlow::CanWarning() const {
  return ILiveService::Service().CanWarning() || PassCanWarning() || CanWarningLiveOps();
}

bool LoseFlow::CanWarningLiveOps() const {
  return std::ranges::any_of(LiveOpsLosses::Present(), &ILoseWarning::CanWarning);
}

void LoseFlow::Lose() {
  ILiveService::Service().Lost();
  if (auto* pass = IBattlePassWarningLose::TryGet()) pass->Lost();
  for (ILoseWarning* warning : LiveOpsLosses::Present()) warning->Lost();
}

void LoseFlow::StartLoseFlow(ELosePopupType type, Action onLose) {
  _type = type;
  _onLose = std::move(onLose);
  _HasBeenWarnedLives = false;
  _HasBeenWarnedBP = false;
  NextStep();
}

void LoseFlow::NextStep() {
  const Action nextStep = WhileAlive(*this, [this] { NextStep(); });
  // The flag is set only when the warning is due, and the same test then passes over it on the
  // next call. With a life and the pass at stake, the first call warns of the life, the second of
  // the pass, and the third goes on to the events or the loss.
  if (ILiveService::Service().CanWarning() && !std::exchange(_HasBeenWarnedLives, true)) {
    App::OpenPopup<PopupWarningLose_Live>({_type, nextStep});
  } else if (PassCanWarning() && !std::exchange(_HasBeenWarnedBP, true)) {
    IBattlePassUICenter::Service().ShowPopupWarningLose(_type, nextStep);
  } else if (CanWarningLiveOps()) {
    // No flag is needed here, because accepting leads to OnLose and not back to NextStep.
    App::OpenPopup<PopupWarningLose_LiveOps>({_type, WhileAlive(*this, [this] { OnLose(); })});
  } else {
    OnLose();
  }
}

void LoseFlow::OnLose() {
  if (HasLevelEnded()) return;  // The last screw may land while a warning is open.
  // The loss comes before leaving, so that PlayGate::Retry judges the lives that remain after it
  // and may open the refill offer.
  Lose();
  LeaveLevel();
  CallOnce(_onLose);
}

void LoseFlow::LeaveLevel() {
  switch (_type) {
    case ELosePopupType::Quit:
      App::GoHome();
      return;
    case ELosePopupType::Replay:
      PlayGate::Retry("lose_flow");
      return;
  }
  throw std::out_of_range("The type of the lose flow is out of range");
}

}  // namespace boltara
