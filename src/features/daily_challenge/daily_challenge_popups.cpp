#include "features/daily_challenge/daily_challenge_popups.h"

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/daily_challenge.h"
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
  // The screws done, of all the level's, as the level's own counter shows them; the progress
  // service counts those still on the board.
  const int total = progress.TotalDovezCount();
  txtPercent->SetText(fmt::format("{}/{}", total - progress.CurrentDovez(), total));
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

// The point is already counted when the popup shows; a finished month has no chest to go.
void DailyWinStrip::OnEnable() {
  const IDailyChallengeService& daily = IDailyChallengeService::Service();
  txtDay->SetText(fmt::format("{} won!", daily.GetMonthAndDay()));
  groupScore->SetActive(!daily.IsFinish() && daily.ScoreTarget() > 0);
  txtScore->SetText(fmt::format("{}/{}", daily.Score(), daily.ScoreTarget()));
}

}  // namespace boltara::DailyChallenge
