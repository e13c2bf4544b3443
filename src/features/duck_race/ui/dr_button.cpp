/*
 * Keeps the home button in step with the race service and plays the won levels in. Service events
 * and Refresh set the marks, the banner and the bar, while points not yet shown stay in the
 * service's button cache and are held back from the bar. The collector finds the button in the
 * scene and runs its animation, which claims that cache and fills the bar up to the full score.
 */
#include "features/duck_race/ui/dr_button.h"

#include <memory>

#include "contracts/audio.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/tween/node_tweens.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/duck_race/ui/dr_popup_main.h"
#include "features/duck_race/ui/dr_popups.h"
#include "ui/app.h"

namespace boltara::DuckRace {
namespace {

constexpr float kFillSeconds = 1;

IDRService& Service() { return IDRService::Service(); }

// The cast keeps the fraction: 2 of 4 gives 0.5, where integers would give 0. A target of zero or
// less yields an empty bar instead of a division by zero. The result isn't clamped here.
float Share(int score) {
  const int require = Service().ScoreRqStage();
  return require > 0 ? static_cast<float>(score) / static_cast<float>(require) : 0;
}

}  // namespace

void DR_Button::OnStart() {
  LiveEventButton::OnStart();
  IDRService& service = Service();
  service.RegisterOnNewStage(*this, [this] {
    LoadProgress();
    UpdateBanners();
  });
  service.RegisterOnUpdateNotice(*this, [this] { UpdateNotice(); });
  // A change of score updates the banners but not the bar, which keeps the new points back until
  // asyncAnimateButton brings them in.
  for (auto subscribe : {&IDRService::RegisterOnUpdateBots, &IDRService::RegisterOnUpdateScore,
                         &IDRService::RegisterOnConfirmStage}) {
    (service.*subscribe)(*this, [this] { UpdateBanners(); });
  }
}

void DR_Button::Refresh() {
  UpdateNotice();
  UpdateBanners();
  LoadProgress();
}

void DR_Button::UpdateNotice() {
  const IDRService& service = Service();
  _Notice->SetActive(service.IsPWin() && !service.IsStageConfirmed());
  _NoticeWarning->SetActive(service.IsBWin() && !service.IsStageConfirmed());
}

// The lock is the teaser's "Level N" in the time pill, under a greyed button.
void DR_Button::UpdateBanners() {
  const IDRService& service = Service();
  Node* banners[] = {_BannerStart.Get(), _BannerOpen.Get(), _BannerFinished.Get(),
                     _BannerTime.Get()};
  // Hiding the four first means that at most one shows afterwards. With too low a level none does.
  for (Node* banner : banners) banner->SetActive(false);
  if (service.IsNotEnoughtLv()) return;
  // Comes before the test for a win, because a confirmed race can still carry its win: it should
  // offer "Start", not "Claim!".
  if (service.Bots().empty() || service.IsStageConfirmed()) {
    _BannerStart->SetActive(true);
  } else if (service.IsPWin()) {
    _BannerOpen->SetActive(true);
  } else if (service.IsBWin()) {
    _BannerFinished->SetActive(true);
  } else {
    _BannerTime->SetActive(true);
  }
}

void DR_Button::LoadProgress() {
  const IDRService& service = Service();
  if (!service.IsActive()) return;
  // A fill still running would overwrite the value set next. With a score of 3, 1 point cached and
  // a target of 4, the bar stands at 2 / 4 = 0.5.
  tween::Kill(*_ProgressFill);
  _ProgressFill->SetFillAmount(
      service.IsStageConfirmed()
          ? 0
          : Share(SaturatedDifference(service.Score(), service.ScoreButtonCache())));
}

void DR_Button::OpenEvent() {
  if (Service().IsStartEvent() || Service().IsStageConfirmed()) {
    App::OpenPopup<DR_Popup_Start>();
  } else {
    App::OpenPopup<DR_Popup_Main>();
  }
}

bool DR_Button::HasCollector() const {
  return Service().IsActive() && Service().ScoreButtonCache() > 0;
}

// Claims the cache after the hop, so an animation cut short before then leaves the points
// unclaimed. The last tween isn't awaited: the task ends while the bar still fills, in the example
// of LoadProgress from 0.5 to 0.75.
Task<> DR_Button::asyncAnimateButton() {
  IDRService& service = Service();
  const int points = service.ScoreButtonCache();
  if (!service.IsActive() || points <= 0) co_return;
  co_await JumpPointsIn(points);
  service.ClaimScoreButtonCache();
  tween::FillAmount(*_ProgressFill, Share(service.Score()), kFillSeconds)
      .From(_ProgressFill->FillAmount())
      .SetEase(Ease::OutQuart);
}

// Without a button in the scene there is nothing to animate. ShowEvent looks it up again, as the
// button may have gone since.
bool DR_ButtonCollector::HasEvent() const {
  const DR_Button* button = Scenes::Find<DR_Button>();
  return button && button->HasCollector();
}

Task<> DR_ButtonCollector::ShowEvent() {
  // The animation ends with the button.
  if (DR_Button* button = Scenes::Find<DR_Button>())
    co_await button->RunWhileActive(button->asyncAnimateButton());
}

}  // namespace boltara::DuckRace
