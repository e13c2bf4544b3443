/*
 * Presents the current steps of the endless sale and plays the change when one is taken. Present
 * rebuilds the cards if the sale has moved on, then starts their entrance and the lights. Collect
 * claims the step, takes its card away, moves the others up a slot, brings in a new card and
 * unlocks the next. _shownChain and _shownStep record what the cards stand for; OnUpdate compares
 * them with the sale and presents again when they differ.
 */
#include "features/sales/ui/els_popup_main.h"

#include <algorithm>

#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/clip/clip_player.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "ui/guards.h"
#include "ui/widgets/chest_progress.h"

namespace boltara {
namespace {

constexpr double kSecondsBetweenEntrances = 0.05;
constexpr double kSecondsBetweenMoves = 0.1;
constexpr float kMoveSeconds = 0.8f;
constexpr float kArrowFadeSeconds = 0.3f;
constexpr double kSecondsBetweenLights = 0.3;
constexpr double kSecondsBetweenSweeps = 3.5;
constexpr double kFinishedSeconds = 1;
constexpr double kLeaveSeconds = 0.7;

void Flash(Image& light) {
  constexpr float kSeconds = 0.5f;
  Node& node = light.GetNode();
  // Each Join runs together with the Append before it, so the light grows and brightens for half a
  // second, then shrinks and fades for another half.
  Sequence(light)
      .Append(tween::Fade(light, 1, kSeconds))
      .Join(tween::Scale(node, 1.2f, kSeconds).From(1.0f).SetEase(Ease::OutBack))
      .Append(tween::Fade(light, 0, kSeconds))
      .Join(tween::Scale(node, 1, kSeconds));
}

void HideAtOnce(Image& image) {
  // A fade still running would otherwise raise the alpha again after it is set to 0.
  tween::Kill(image);
  image.color.a = 0;
}

}  // namespace

void ELS_Popup_Main::StartEnter() {
  Popup::StartEnter();
  if (!_pool) _pool.emplace(*_PackParent);
  _TxtTitle->SetPlainText(_sale->NameTitleEls());
  Present();
}

// A purchase from an earlier run may move the sale on at any time.
void ELS_Popup_Main::OnUpdate() {
  if (IsShowing() && !ShowsPresentSteps()) Present();
}

int ELS_Popup_Main::StepsInAll() const { return _sale->MaxPackELS(); }

// The step to take next counts from 1.
int ELS_Popup_Main::StepsClaimed() const {
  // With step 3 next, 2 are claimed. The clamp keeps the count within the chain whatever index the
  // sale reports.
  return _sale->FinishPackELS() ? StepsInAll()
                                : std::clamp(_sale->PackIndexELS() - 1, 0, StepsInAll());
}

bool ELS_Popup_Main::ShowsPresentSteps() const {
  // Compares the address of the chain and not its contents, so GetPacks has to return the same
  // object for as long as the chain is unchanged.
  return _shownChain == &_sale->GetPacks() && _shownStep == _sale->PackIndexELS();
}

void ELS_Popup_Main::Present() {
  // The earlier entrance must stop before its cards are released or hidden, or it would go on
  // showing them.
  _presenting.Cancel();
  if (!ShowsPresentSteps()) Rebuild();
  _OBFinish->SetActive(_sale->FinishPackELS());
  _ChestProgress->ShowProgress(StepsClaimed(), StepsInAll());
  for (const Ref<ELS_Pack_View>& view : _LtPacks) view->GetNode().SetActive(false);
  for (const Ref<Image>& arrow : _Arrows) HideAtOnce(*arrow);
  for (const Ref<Image>& light : _ArrowsLight) HideAtOnce(*light);
  _presenting = RunWhileActive(ShowPacks());
}

void ELS_Popup_Main::Rebuild() {
  for (const Ref<ELS_Pack_View>& view : std::exchange(_LtPacks, {})) _pool->Release(*view);
  _shownChain = &_sale->GetPacks();
  _shownStep = _sale->PackIndexELS();
  // Near the end of the chain fewer cards than slots are made. In a finished sale the next step
  // lies past the last one, so the loop adds none.
  const int lastStep = std::min(_shownStep + kSlots - 1, _sale->MaxPackELS());
  for (int step = _shownStep; step <= lastStep; ++step) AddView(step);
}

ELS_Pack_View& ELS_Popup_Main::AddView(int step) {
  ELS_Pack_View& view = _pool->Get(*packTemplate).Spawn();
  view.GetNode().SetAsLastSibling();
  // Steps count from 1 and the chain from 0. Only the card of the step to take next starts
  // unlocked.
  view.Setup(_shownChain->at(step - 1), step == _shownStep,
             std::bind_front(&ELS_Popup_Main::OnCollect, this));
  _LtPacks.emplace_back(view);
  return view;
}

Task<> ELS_Popup_Main::ShowPacks() {
  // Walks a copy, because Collect can erase a card from _LtPacks while this loop waits.
  for (int slot = 0; const Ref<ELS_Pack_View>& view : std::vector(_LtPacks)) {
    view->GetNode().SetActive(true);
    view->GetNode().UiRect().SetAnchoredPosition(_TransitionPoints[slot++]);
    view->Refresh();
    co_await Delay(kSecondsBetweenEntrances);
  }
  co_await Delay(2 * kSecondsBetweenEntrances);
  for (int i = 0; i < ViewCount() - 1; ++i) tween::Fade(*_Arrows[i], 1, kArrowFadeSeconds);
  if (!_LtPacks.empty()) _LtPacks.front()->PlayIdle();
  co_await SweepLights();
}

// Lights the arrows from the last card back to the first, and ends once fewer than two cards
// remain. The count is read again for each sweep, as cards may have left.
Task<> ELS_Popup_Main::SweepLights() {
  while (ViewCount() >= 2) {
    for (int i = ViewCount() - 2; i >= 0; --i) {
      Flash(*_ArrowsLight[i]);
      co_await Delay(kSecondsBetweenLights);
    }
    co_await Delay(kSecondsBetweenSweeps);
  }
}

// A slow purchase may complete when the popup has closed; the sale then counts it by itself.
void ELS_Popup_Main::OnCollect(ELS_Pack_View& view) {
  if (IsShowing() && ShowsPresentSteps()) Run(Collect(view));
}

// Holds its own Ref, since the card leaves _LtPacks early but is still animated and released at
// the end. Touch stays off until the cards have been sent to their new slots.
Task<> ELS_Popup_Main::Collect(Ref<ELS_Pack_View> view) {
  {
    const TouchOff touchOff;
    _sale->OnClaimPackELS();
    // Brought up to date right after the claim, or OnUpdate would see a different step and rebuild
    // the cards in the middle of the animation.
    _shownStep = _sale->PackIndexELS();
    Run(_ChestProgress->SmoothProgress(StepsClaimed(), StepsInAll()));
    // With the card gone from the list, the one behind it has index 0 and so moves to the first
    // slot.
    std::erase(_LtPacks, view);
    if (view->IsFree()) Run(view->FlyRewards());
    view->ShowFinished();

    co_await Delay(kFinishedSeconds);
    view->_Anim->Play(ELS_Pack_View::Despawn);
    co_await Delay(kLeaveSeconds);
    co_await MovePacks();
  }
  co_await Delay(kFinishedSeconds);
  _pool->Release(*view);
}

// Moves start 0.1 seconds apart and take 0.8 each, so they overlap and are not waited for one by
// one.
Task<> ELS_Popup_Main::MovePacks() {
  for (int slot = 0; slot < ViewCount(); ++slot) {
    Run(MoveToSlot(_LtPacks[slot], slot));
    co_await Delay(kSecondsBetweenMoves);
  }
  // The step that belongs in the last slot, counted from the one to take next. No card is added
  // when the chain ends before it.
  if (const int step = _shownStep + kSlots - 1;
      ViewCount() < kSlots && step <= _sale->MaxPackELS()) {
    ELS_Pack_View& newcomer = AddView(step);
    newcomer.GetNode().UiRect().SetAnchoredPosition(_TransitionPoints.back());
    Run(MoveToSlot(newcomer, kSlots - 1));
    co_await Delay(kSecondsBetweenMoves);
  }
  co_await Delay(2 * kSecondsBetweenMoves);
  _OBFinish->SetActive(_sale->FinishPackELS());
  // The arrow after the last card points at an empty slot: with three cards left, arrow 2 fades
  // out. When all slots are full there is no such arrow and the test fails.
  if (const int last = ViewCount() - 1; last >= 0 && last < std::ssize(_Arrows)) {
    tween::Fade(*_Arrows[last], 0, kArrowFadeSeconds);
  }
}

Task<> ELS_Popup_Main::MoveToSlot(Ref<ELS_Pack_View> view, int slot) {
  co_await tween::AnchoredMove(view->GetNode(), _TransitionPoints[slot], kMoveSeconds)
      .SetEase(Ease::OutQuart);
  // Unlocks on arrival. The id of a pack has to equal its step number in the chain, or the next
  // card would stay locked.
  if (view->IdPack() == _sale->PackIndexELS()) co_await view->Unlock();
}

}  // namespace boltara
