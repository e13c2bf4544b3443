/*
 * Keeps one box in a slot and, for an advertisement slot, the lock on it. CreateBox replaces the
 * box and hooks its completion to the slot's own callback. A click on a locked slot leads through
 * a popup or a rewarded advertisement to Unlock, which opens it and tells listeners. ResetHandle
 * removes the box and closes the lock again.
 */
#include "board/boxes/box_slot.h"

#include "board/boxes/boltara_factory.h"
#include "board/boxes/box.h"
#include "board/contracts/booster_hooks.h"
#include "contracts/ads.h"
#include "contracts/booster_tracking.h"
#include "contracts/game_events.h"
#include "contracts/monetisation.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr const char* kAddBox = "add_box";
constexpr float kIntroDistance = 600;
constexpr float kIntroSeconds = 0.3f;

}  // namespace

Task<> BoxSlot::CreateBox(eColorType color, std::vector<EDovezShape> shapes, bool isFirstBox) {
  _isCreatingBox = true;
  // Clears the flag on every way out, also when the wait for Appear is cut off.
  const ScopeExit done([this] { _isCreatingBox = false; });
  RemoveBox();
  _linkBox = Services::Get<BoltaraFactory>().CreateBox(
      *container, container->Position(), container->Rotation(), static_cast<int>(shapes.size()));
  _linkBox->SetData(color, shapes);
  _linkBox->SetOnCompleted([this](Box& box) { OnCompleted(box); });
  if (!isFirstBox) co_await _linkBox->Appear();
  // Set only after the box has flown in, so until then LastColor still gives the earlier colour
  // while LinkBox gives the new box.
  _lastColor = color;
}

void BoxSlot::RemoveBox() {
  if (_linkBox) _linkBox->GetNode().Destroy();
  _linkBox = nullptr;
}

void BoxSlot::OnCompleted(Box&) { Call(_onBoxComplete, *this); }

void BoxSlot::OnPointerClick(const PointerEvent&) {
  if (IsUnlocked()) return;
  const Action unlock = WhileAlive(*this, [this] { Unlock(); });
  const auto* popupRule = ICanShowPopupAdsAddBox::TryGet();
  // Without a popup rule the advertisement is shown at once.
  if (popupRule && popupRule->CanShow()) {
    IAddBoxOffer::Service().ShowPopupAddBox(unlock);
  } else {
    IAdsService::Service().ShowRewarded(kAddBox, unlock);
  }
}

void BoxSlot::Unlock() {
  // A second reward would replace the box, and lose the screws in it.
  if (IsUnlocked()) return;
  // Must come before the badge update and the events, since IsUnlocked reads it.
  _isUnlockAds = true;
  UpdateUnlockAdsState();
  _onUnlockAds.Raise(*this);
  EventBus<AddMoreBoxEvent>::Raise();
  EventBus<UseBoosterEvent>::Raise({eBoosterType::AddBox, EBoosterUsePlacement::none});
  if (auto* tracking = IBoosterTracking::TryGet()) tracking->TrackBoosterUse(kAddBox, kAddBox);
}

Subscription BoxSlot::RegisterOnUnlockAds(const Object& owner, Callback callback) {
  return _onUnlockAds.Subscribe(owner, std::move(callback));
}

void BoxSlot::UpdateUnlockAdsState() {
  if (containerAds) containerAds->SetActive(!IsUnlocked());
}

void BoxSlot::PrepareIntro() { container->SetActive(false); }

Task<> BoxSlot::PlayIntro(int direction) {
  container->SetActive(true);
  // Direction -1 starts the slide at x = -600, 1 at 600.
  co_await tween::LocalMoveX(*container, 0, kIntroSeconds)
      .From(static_cast<float>(direction) * kIntroDistance)
      .SetEase(Ease::OutQuad);
}

void BoxSlot::ForceIntro() {
  container->SetActive(true);
  container->SetLocalPosition(Vec3(0));
}

void BoxSlot::ResetHandle() {
  RemoveBox();
  // A slot with isSlotAds off stays open regardless.
  _isUnlockAds = false;
  UpdateUnlockAdsState();
}

}  // namespace boltara
