/*
 * Drives the win streak's home button: its badge, streak count, progress bar and the animation
 * that brings in newly won points. The button shows the score less the points still in the
 * service's button cache, so it stays at the old streak until the animation has played.
 * WTK_ButtonCollector lets the menu start that animation, which flies the points in, claims the
 * cache and fills the bar rung by rung.
 */
#include "features/win_streak/ui/wtk_button.h"

#include <algorithm>
#include <memory>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/win_streak/ui/wtk_popup_main.h"
#include "features/win_streak/ui/wtk_popups.h"
#include "ui/app.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::WinStreak {
namespace {

// Time for each rung's stretch, so passing three rungs takes three seconds.
constexpr float kSegmentSeconds = 1;

IWTKService& Service() { return IWTKService::Service(); }

}  // namespace

void WTK_Button::OnStart() {
  LiveEventButton::OnStart();
  IWTKService& service = Service();
  service.RegisterOnStart(*this, [this] { ActiveButton(); });
  service.RegisterOnUpdateNotice(*this, [this](int count) { UpdateNoti(count); });
}

// Also when a run starts or ends: a run that the end popup starts at once must not show the last
// one's streak.
void WTK_Button::Refresh() {
  _ProgressBar->SetActive(!Service().IsNotEnoughtLv());
  UpdateNoti(Service().GetNumNoti());
  UpdateWinStreak();
  LoadBtnProgress();
}

void WTK_Button::ActiveButton() {
  GetNode().SetActive(true);
  _IWTStreakVal->GetNode().SetActive(true);
}

int WTK_Button::ButtonScore() const {
  // With a score of 5 and 2 points in the cache, the button still shows 3.
  return SaturatedDifference(Service().Score(), Service().ScoreButtonCache());
}

void WTK_Button::UpdateNoti(int count) {
  _IWTNoti->GetNode().SetActive(count > 0);
  _IWTNoti->SetText(fmt::format("{}", count));
}

void WTK_Button::UpdateWinStreak() {
  const int score = ButtonScore();
  _IWTStreakVal->GetNode().SetActive(score > 0 && Service().IsActive());
  _IWTStreakVal->SetText(fmt::format("{}", score));
  ShowCount(score);
}

// The wins along the stretch to the next rung, as the fill shows them; the last stretch stays full.
void WTK_Button::ShowCount(int score) {
  const std::vector<WTKMileStone>& rungs = Service().MileStones();
  // Without this exit, size - 1 would be -1 and the rung lookup below would run out of bounds.
  if (rungs.empty()) return _TxtProgress->SetText("");
  // With rungs at 2 and 5 and a score of 3, next is 1, start is 2 and the text reads "1/3". Past
  // the last rung the index is held at the last one.
  const int next = std::min(Service().CalcLevelAtScore(score), static_cast<int>(rungs.size()) - 1);
  const int start = next > 0 ? rungs[next - 1].score : 0;
  // The floor of 0 keeps the clamp's upper bound from falling below its lower one if the rung
  // scores do not rise.
  const int length = std::max(rungs[next].score - start, 0);
  _TxtProgress->SetText(fmt::format("{}/{}", std::clamp(score - start, 0, length), length));
}

void WTK_Button::LoadBtnProgress() {
  const IWTKService& service = Service();
  const int score = ButtonScore();
  const int level = service.CalcLevelAtScore(score);
  // A fill still running would go on overwriting the amount set below.
  tween::Kill(*_ProgressFill);
  _ProgressFill->SetFillAmount(
      level == service.LevelMax() ? 1 : service.GetProgressLevelAtScore(level, score));
}

void WTK_Button::OpenEvent() {
  if (Service().IsStartEvent()) {
    App::OpenPopup<WTK_Popup_Start>();
  } else {
    App::OpenPopup<WTK_Popup_Main>();
  }
}

bool WTK_Button::HasCollector() const {
  return Service().IsActive() && Service().ScoreButtonCache() > 0;
}

Task<> WTK_Button::asyncAnimateButton() {
  // Read before ConfirmProgress claims the cache, since the flight needs the number of points.
  const int points = Service().ScoreButtonCache();
  if (!Service().IsActive() || points <= 0) co_return;
  co_await JumpPointsIn(points);
  // Not awaited, so the count is updated while the bar is still filling. ConfirmProgress claims
  // the cache before its first wait.
  Run(ConfirmProgress());
  UpdateWinStreak();
}

// A rung that the streak passed fills to the end, and the next fills from empty.
Task<> WTK_Button::ConfirmProgress() {
  IWTKService& service = Service();
  // Must be read before the claim, because ButtonScore depends on the cache; afterwards the passed
  // rungs would be lost.
  const int from = service.CalcLevelAtScore(ButtonScore());
  const int to = service.CalcLevelCurrent();
  service.ClaimScoreButtonCache();
  float start = _ProgressFill->FillAmount();
  // Going from level 1 to 3 runs three fills: level 1 from the present amount, 2 and 3 from empty.
  // The loop stops at LevelMax, which has no further rung to fill towards.
  for (int level = from; level <= to && level != service.LevelMax(); ++level) {
    const float target = service.GetProgressLevelAtScore(level, service.Score());
    co_await tween::FillAmount(*_ProgressFill, target, kSegmentSeconds)
        .From(start)
        .SetEase(Ease::OutQuart);
    start = 0;
  }
}

// Null while no home button exists; HasEvent then reports nothing to show.
IWTKButton* WTK_ButtonCollector::Button() const { return Scenes::Find<WTK_Button>(); }

bool WTK_ButtonCollector::HasEvent() const {
  const IWTKButton* button = Button();
  return button && button->HasCollector();
}

Task<> WTK_ButtonCollector::ShowEvent() {
  // The animation ends with the button.
  if (WTK_Button* button = Scenes::Find<WTK_Button>())
    co_await button->RunWhileActive(button->asyncAnimateButton());
}

}  // namespace boltara::WinStreak
