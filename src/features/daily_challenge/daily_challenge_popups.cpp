#include "features/daily_challenge/daily_challenge_popups.h"

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/level_progress.h"
#include "contracts/scene_flow.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "ui/app.h"

namespace boltara::DailyChallenge {

void PopupLoseDailyChallenge::OnAwake() {
  btnRetry->RegisterOnClick(*this, [this] {
    _isRetry = true;
    Close();
  });
}

void PopupLoseDailyChallenge::StartEnter() {
  Popup::StartEnter();
  IAudioService::Service().PlaySoundUI({"lose"});
  const auto& progress = Services::Get<ILevelProgress>();
  // The screws still on the board, of all the level's.
  txtPercent->SetText(fmt::format("{}/{}", progress.CurrentDovez(), progress.TotalDovezCount()));
}

void PopupLoseDailyChallenge::EndExit() {
  Popup::EndExit();
  if (_isRetry) {
    // Beyond this popup, which is gone when the scene changes.
    Scenes::KeepAlive().Run(App::Main().RetryLevelDailyChallenge("popup_lose_daily_challenge"));
  } else {
    App::GoHome();
  }
}

}  // namespace boltara::DailyChallenge
