/*
 * Keeps the home button's notice, banner, bar and pinata in line with the service. Candies won in
 * a level stay in the button's cache until they have flown in, and until then the bar and the
 * notice work with the score less that cache. The collector finds the button in the scene and runs
 * this animation, after which the cache is claimed and the bar fills up.
 */
#include "features/pinata_party/ui/pp_button.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/pinata_party/ui/pp_popup_main.h"
#include "ui/app.h"

namespace boltara::PinataParty {
namespace {

constexpr float kFillSeconds = 1;

IPinataPartyService& Service() { return IPinataPartyService::Service(); }

// Of the next milestone's whole score, not of the way from the last one; full once all are shown.
float Fill(int score) {
  // With milestones 10 and 30 and one shown, 15 candies fill half the bar. A target of 0 must not
  // reach the division.
  const int target = Service().ScoreTarget();
  return target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 1;
}

}  // namespace

void PinataParty_Button::OnStart() {
  LiveEventButton::OnStart();
  IPinataPartyService& service = Service();
  for (auto subscribe :
       {&IPinataPartyService::RegisterOnAddScore, &IPinataPartyService::RegisterOnClaimPinata}) {
    (service.*subscribe)(*this, [this] {
      UpdateNotice();
      UpdateBanner();
    });
  }
  service.RegisterOnLevelUpPinata(*this, [this] {
    UpdateBanner();
    UpdatePinataSkin();
    LoadBtnProgress();
  });
  for (auto subscribe : {&IPinataPartyService::RegisterOnConfirmScoreCache,
                         &IPinataPartyService::RegisterOnConfirmStartEvent}) {
    (service.*subscribe)(*this, [this] { UpdateBanner(); });
  }
}

void PinataParty_Button::Refresh() {
  UpdateNotice();
  UpdateBanner();
  LoadBtnProgress();
  UpdatePinataSkin();
}

void PinataParty_Button::UpdateNotice() {
  const IPinataPartyService& service = Service();
  // A milestone counts here once its candies have flown in. A claim made in the popup before that
  // can make the difference negative, hence the floor of 0 in the text.
  const int waiting =
      SaturatedDifference(service.GetLevelPassButtonConfirmed(), service.PinataClaimed());
  _Notice->SetActive(waiting > 0);
  _TxtNotice->SetText(fmt::format("{}", std::max(waiting, 0)));
}

// The first matching case wins, so the order matters: a run that is over comes before the start
// banner, and that before the rest.
void PinataParty_Button::UpdateBanner() {
  const IPinataPartyService& service = Service();
  for (Node* banner :
       {_BannerTime.Get(), _BannerOpen.Get(), _BannerFinished.Get(), _BannerStart.Get()})
    banner->SetActive(false);
  Node* shown = _BannerTime.Get();
  if (!service.IsActive()) {
    shown = service.IsCanClaimPinata() ? _BannerOpen.Get() : _BannerFinished.Get();
  } else if (service.IsStartEvent()) {
    shown = _BannerStart.Get();
  } else if (service.IsCompletedEvent() && !service.IsCanClaimPinata()) {
    shown = _BannerFinished.Get();
  } else if (service.ScoreButtonCache() > 0 &&
             SaturatedDifference(service.Score(), service.ScoreButtonCache()) <
                 service.ScoreTarget()) {
    // Candies have yet to fly in and the score without them is short of the target, so the open
    // banner is held back even if a pinata is already waiting.
    shown = _BannerTime.Get();
  } else if (service.IsCanClaimPinata() &&
             (service.IsCompletedEvent() || service.LevelPinata() < service.GetLevelPass())) {
    // During an uncompleted run this needs a milestone that the popup has not shown yet; otherwise
    // the time banner stays.
    shown = _BannerOpen.Get();
  }
  shown->SetActive(true);
}

void PinataParty_Button::LoadBtnProgress() {
  const IPinataPartyService& service = Service();
  if (!service.IsActive()) return;
  // A fill still running would overwrite the amount set next.
  tween::Kill(*_ProgressFill);
  _ProgressFill->SetFillAmount(
      Fill(SaturatedDifference(service.Score(), service.ScoreButtonCache())));
}

void PinataParty_Button::UpdatePinataSkin() {
  const IPinataPartyService& service = Service();
  const int shown = service.LevelPinata();
  const int count = service.MaxMls();
  for (int i = 0; i < static_cast<int>(_Pinatas.size()); ++i) {
    // Shows the next pinata, or the last one when all are shown: with 4 milestones, both 3 and 4
    // light index 3.
    _Pinatas[i]->SetActive(i == shown || (shown == count && i == shown - 1));
  }
}

void PinataParty_Button::OpenEvent() { App::OpenPopup<PinataParty_Popup_Main>(); }

bool PinataParty_Button::HasCollector() const {
  return Service().IsActive() && Service().ScoreButtonCache() > 0;
}

Task<> PinataParty_Button::asyncAnimateButton() {
  IPinataPartyService& service = Service();
  const int candies = service.ScoreButtonCache();
  if (!service.IsActive() || candies <= 0) co_return;
  // The cache is claimed after the jump, so an animation cut short leaves the candies for the next
  // one.
  co_await JumpPointsIn(candies);
  // Not awaited, so the caller can go on while the bar fills.
  Run(ConfirmProgress());
}

Task<> PinataParty_Button::ConfirmProgress() {
  // Claimed before the fill, so that the notice and banner updated below count the whole score.
  Service().ClaimScoreButtonCache();
  co_await tween::FillAmount(*_ProgressFill, Fill(Service().Score()), kFillSeconds)
      .From(_ProgressFill->FillAmount())
      .SetEase(Ease::OutQuart);
  UpdateNotice();
  UpdateBanner();
}

bool PinataParty_ButtonCollector::HasEvent() const {
  const PinataParty_Button* button = Scenes::Find<PinataParty_Button>();
  // The scene may have no button, and then there is nothing to show.
  return button && button->HasCollector();
}

Task<> PinataParty_ButtonCollector::ShowEvent() {
  // The animation ends with the button.
  if (PinataParty_Button* button = Scenes::Find<PinataParty_Button>())
    co_await button->RunWhileActive(button->asyncAnimateButton());
}

}  // namespace boltara::PinataParty
