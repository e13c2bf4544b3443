#include "features/level_flow/ui/popup_lose.h"

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/level_progress.h"
#include "engine/text/text.h"
#include "features/lives/play_gate.h"
#include "ui/app.h"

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
  txtPercent->SetText(fmt::format("{}/{}", total - progress.CurrentDovez(), total));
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
