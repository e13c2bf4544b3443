/*
 * Keeps screws in a box that slides in for the first arrival and out again once it is empty and no
 * call waits for it. _screws lists the contents and _movingScrews those still in flight; linking
 * enters a screw in both, landing takes it off the second and unlinking off both. A regular pass
 * and every new box try to send the contents on.
 */
#include "board/row/awesome_box.h"

#include "board/dovez/dovez.h"
#include "board/dovez/dovez_renderer.h"
#include "board/row/holes_temp.h"
#include "contracts/board_tools.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kOutOfView = 300;
constexpr float kSlideSeconds = 0.35f;
constexpr float kHandOnPause = 0.1f;

void SetVisible(const Dovez& screw, bool visible) {
  screw.dovezRenderer->GetNode().SetActive(visible);
}

}  // namespace

void AwesomeBox::Init(IBoxCreatorService& boxCreator) {
  boxCreator.RegisterOnNewBoxCreated(*this, [this](Box&) { Run(CheckFreeCache()); });
}

void AwesomeBox::OnCreate() { boxContainer->SetActive(false); }

// Drawn where it rests, as it is once it has slid in.
void AwesomeBox::MakePicturesAhead() { Global<PicturesAhead>().AddDrawnUnder(*boxContainer); }

void AwesomeBox::OnUpdate() {
  if (Time::Frame() % HolesTemp::kHandOnFrames == 0) Run(CheckFreeCache());
}

// Run by the box itself, so that the screw is taken even if the caller does not stay.
Task<> AwesomeBox::CollectDovez(Ref<Dovez> screw) { co_await Run(Collect(screw)); }

Task<> AwesomeBox::Collect(Ref<Dovez> screw) {
  // Raised before the slide, so that a pass that finds no screws meanwhile does not send the box
  // away.
  ++_awaited;
  co_await SlideIn();
  --_awaited;
  // A box may have taken it meanwhile, or an earlier call.
  if (screw && (screw->State() == DovezState::Idle || screw->State() == DovezState::Temp)) {
    co_await screw->MoveToHole(this);
  } else {
    // If the box came in for this call alone, it goes back out.
    SlideOutIfEmpty();
  }
}

Task<> AwesomeBox::SlideIn() {
  // Only the call that flips the flag slides the box; a further one returns at once, without
  // waiting for the slide to end.
  if (std::exchange(_isShown, true)) co_return;
  tween::Kill(*boxContainer);
  // A box caught on its way out is still active and turns back from where it is; a hidden one
  // starts 300 to the right.
  if (!boxContainer->IsActiveSelf()) boxContainer->SetLocalPosition(kRight * kOutOfView);
  boxContainer->SetActive(true);
  ShowLanded();

  const auto* fastMode = IFastModeService::TryGet();
  if (fastMode && fastMode->IsFastMode()) {
    boxContainer->SetLocalPosition(Vec3(0));
  } else {
    co_await tween::LocalMoveX(*boxContainer, 0, kSlideSeconds).SetEase(Ease::OutBack);
  }
}

void AwesomeBox::SlideOutIfEmpty() {
  // The exchange comes last, so the flag drops only when the box really leaves.
  if (!_screws.empty() || _awaited > 0 || !std::exchange(_isShown, false)) return;
  tween::LocalMoveX(*boxContainer, kOutOfView, kSlideSeconds)
      .SetEase(Ease::InBack)
      .OnComplete([this] { boxContainer->SetActive(false); });
}

Task<> AwesomeBox::CheckFreeCache() {
  co_await NextFrame();
  // Null entries do not count as in flight, so a screw that is gone cannot hold up this loop.
  while (std::ranges::any_of(_movingScrews, &Ref<Dovez>::operator bool))
    co_await Delay(kHandOnPause);
  std::erase(_screws, nullptr);

  // Walks a copy, since a screw that moves on can be unlinked from _screws while the loop waits.
  for (const Ref<Dovez>& screw : DovezList(_screws)) {
    if (screw && screw->State() == DovezState::AwesomeBox && screw->TryMoveBox()) {
      co_await Delay(kHandOnPause);
    }
  }
  SlideOutIfEmpty();
}

void AwesomeBox::LinkDovez(Dovez& screw) {
  for (DovezList* list : {&_screws, &_movingScrews}) {
    if (!std::ranges::count(*list, Ref(screw))) list->emplace_back(screw);
  }
}

void AwesomeBox::UnlinkDovez(Dovez& screw) {
  std::erase(_screws, &screw);
  std::erase(_movingScrews, &screw);
  // It may have lain hidden under a later screw, and must be seen once it leaves.
  SetVisible(screw, true);
  ShowLanded();
}

void AwesomeBox::EndMove(Dovez& screw) {
  std::erase(_movingScrews, &screw);
  ShowLanded();
}

// Screws in one place would flicker through each other, so only the last to land is drawn.
void AwesomeBox::ShowLanded() {
  DovezList landed = _screws;
  std::erase_if(landed, [this](const Ref<Dovez>& screw) {
    return !screw || std::ranges::count(_movingScrews, screw) > 0;
  });
  // With three landed screws the third is drawn and the badge says 3; with one the badge is off.
  for (const Ref<Dovez>& screw : landed) SetVisible(*screw, screw == landed.back());
  badge->SetActive(landed.size() > 1);
  txtCount->SetText(std::to_string(landed.size()));
}

void AwesomeBox::ResetHandle() {
  // The member is emptied first, so an unlink during the destruction cannot change the list being
  // walked.
  for (const Ref<Dovez>& screw : std::exchange(_screws, {})) {
    if (screw) screw->GetNode().Destroy();
  }
  _movingScrews.clear();
  _isShown = false;
  boxContainer->SetActive(false);
}

}  // namespace boltara
