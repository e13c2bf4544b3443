/*
 * Puts off what a pause button does until the popup has closed: a tap stores an action and starts
 * the closing, and EndExit runs it. Leaving a level ends the game first, by way of the lose flow
 * if a warning is due.
 */
#include "features/level_flow/ui/popup_pause.h"

#include "contracts/game_controller.h"
#include "contracts/gift_codes.h"
#include "contracts/scene_flow.h"
#include "ui/app.h"

namespace boltara {

namespace {

void LeaveLevel(ELosePopupType how) {
  const Ref<IGameController> game = IGameController::TryGet();
  // The last screw may have landed while the popup was open.
  if (!game || game->State() == GameState::End) return;
  if (App::Main().CurrentGameState() == EGameState::DailyChallenge) return game->Die();

  const bool isQuit = how == ELosePopupType::Quit;
  // Quitting skips the CanWarningQuit test that a replay must pass; both still need the two
  // conditions below.
  const bool mayWarn = isQuit || Services::Get<IWarningQuit>().CanWarningQuit();
  if (mayWarn && game->IsFirstMove() && ILoseFlow::Service().CanWarning()) {
    // The flow takes over from here, so the direct way out below must not run too.
    return ILoseFlow::Service().StartLoseFlow(how, [game] {
      if (game) game->Lose();
    });
  }
  game->Lose();
  isQuit ? App::GoHome() : App::Retry("popup_lose");
}

}  // namespace

void PopupPause::OnAwake() {
  CloseAndThen(*btnGiftCode, [] { IGiftCodeService::Service().ShowPopup(); });
  if (btnContinue) CloseAndThen(*btnContinue, {});
  if (btnHome) CloseAndThen(*btnHome, [] { LeaveLevel(ELosePopupType::Quit); });
  if (btnRetry) CloseAndThen(*btnRetry, [] { LeaveLevel(ELosePopupType::Replay); });
}

void PopupPause::CloseAndThen(VButton& button, Action action) {
  button.RegisterOnClick(*this, [this, action] {
    _afterExit = action;
    Close();
  });
}

void PopupPause::EndExit() {
  Popup::EndExit();
  CallOnce(_afterExit);
}

}  // namespace boltara
