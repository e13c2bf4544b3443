/*
 * Keeps the home screen's cauldron button in step with the service and flies the jam won since the
 * last look into it. OnStart subscribes to the service's signals and then sets the first state by
 * hand. The collector runs asyncAnimateButton when its turn comes, and that clears the service's
 * cached jam.
 */
#include "features/magic_cauldron/ui/mc_button.h"

#include <memory>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/notifications.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/helpers/time_helpers.h"
#include "ui/buttons/greyscale_image.h"

namespace boltara::MagicCauldron {
namespace {

// Frames that pass between checks of whether the jump has landed.
constexpr int kFramesBetweenLooks = 3;

}  // namespace

void MagicCauldronButton::OnStart() {
  Services::Set<IMagicCauldronButton>(*this);
  _service->RegisterOnStart(*this, [this] { ActiveButton(); });
  _service->RegisterOnPlayerEnd(*this, [this] { OnEnded(); });
  _service->RegisterOnUpdateNotice(*this, [this](bool show) { UpdateNoti(show); });
  _service->RegisterOnUpdateTime(*this, [this](int seconds) { UpdateTime(seconds); });
  GetNode().SetActive(_service->IsCanShowEvent());
  UpdateTime(_service->EventTimeLeft());
  UpdateNoti(_service->IsShowHomeNoti());
  // Comes last because the level text replaces the time that UpdateTime has just written.
  OnCheckNotEnoughtLevel(_service->IsNotUnlockEvent());
}

// A locked button rewrites its level text after each time update, or the countdown would cover it.
void MagicCauldronButton::UpdateTime(int seconds) {
  _TxtTime->SetText(seconds < 0 ? "Finish" : GameHelper::SecondToStringShort(seconds));
  if (_service->IsNotUnlockEvent()) OnCheckNotEnoughtLevel(true);
}

void MagicCauldronButton::UpdateNoti(bool show) {
  _IWTNoti->SetActive(show);
  // A finished run has no stage to picture, so the last pot stays.
  if (_service->PlayerStage() < _service->MaxConfigStage()) {
    const Sprite icon = _service->GetHomeIconSprite();
    if (!icon.IsEmpty()) iconImg->SetSprite(icon);
  }
}

void MagicCauldronButton::OnCheckNotEnoughtLevel(bool locked) {
  for (const Ref<GreyscaleImage>& image : _GreyIms) {
    if (image) image->GreyScale(locked);
  }
  if (locked) _TxtTime->SetText(fmt::format("Level {}", _service->LevelUnlockEvent()));
}

void MagicCauldronButton::OnClick() {
  VButton::OnClick();
  if (!_service->IsNotUnlockEvent()) return _service->OnClickHomeIcon();
  INotificationService::Service().ShowNotification(
      fmt::format("Unlock at level {}", _service->LevelUnlockEvent()));
}

bool MagicCauldronButton::HasCollector() const {
  return _service->IsActive() && _service->CacheElixir() > 0;
}

Task<> MagicCauldronButton::asyncAnimateButton() {
  if (!HasCollector()) co_return;
  PlayEventSound(&IAudioService::PlaySoundPropShow);
  iconAttraction->SetValue(_service->CacheElixir());
  // The jump may outlive this task.
  const auto landed = std::make_shared<bool>(false);
  iconAttraction->StartJump([landed] { *landed = true; });
  while (!*landed) co_await Frames(kFramesBetweenLooks);
  PlayEventSound(&IAudioService::PlaySoundPropCollect);
  Node& node = GetNode();
  // Ends an earlier scale tween that would fight over the button's size.
  tween::Kill(node);
  node.SetLocalScale(kPushedScale);
  tween::Scale(node, 1, kPushedSeconds).SetEase(Ease::InQuad);
  // Cleared last, so jam whose animation was cut short still waits for the next turn.
  _service->RemoveCacheElixir();
}

// Without a registered button there is nothing to play.
bool MagicCauldronButtonCollector::HasEvent() const {
  const auto* button = IMagicCauldronButton::TryGet();
  return button && button->HasCollector();
}

Task<> MagicCauldronButtonCollector::ShowEvent() {
  if (auto* button = IMagicCauldronButton::TryGet()) co_await button->asyncAnimateButton();
}

}  // namespace boltara::MagicCauldron
