/*
 * Shows how far the failed level got and then leads to a retry or home. The button only notes the
 * choice and closes; EndExit acts on it, once the popup has gone.
 */
#include "features/level_flow/ui/popup_lose.h"

#include "contracts/audio.h"
#include "contracts/level_progress.h"
#include "features/lives/play_gate.h"
#include "ui/app.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara {

void PopupLose::OnAwake() {
  btnRetry->RegisterOnClick(*this, [this] {
    _isRetry = true;
    Close();
  });
}

void PopupLose::StartEnter() {
  Popup::StartEnter();
  IAudioService::Service().PlaySoundUI({"lose"});
  const auto& progress = Services::Get<ILevelProgress>();
  const int total = progress.TotalDovezCount();
  // With a total of 40 and a CurrentDovez of 10, the bar stands at 30 of 40.
  progressBar->SetValue(static_cast<float>(total),
                        static_cast<float>(total - progress.CurrentDovez()));
}

void PopupLose::EndExit() {
  Popup::EndExit();
  _isRetry ? PlayGate::Retry("popup_lose") : App::GoHome();
}

void PopupLoseProvider::ShowPopupLose() { App::OpenPopup<PopupLose>(); }

void PopupLoseProvider::ShowPopupLoseDailyChallenge() {
  Run(App::ShowPopup<Popup>(kDailyChallengeKey));
}

}  // namespace boltara
