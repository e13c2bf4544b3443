/*
 * Keeps a booster's button in step with the player's progress and stock, and passes taps on to its
 * subscribers. The lock and the amount are refreshed on enabling and when the amount changes,
 * while usability is polled, as no event here announces a change in it.
 */
#include "features/boosters/ui/button_booster.h"

#include <fmt/format.h>

#include "contracts/notifications.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/boosters/booster_extension.h"

namespace boltara {

namespace {

constexpr int kFramesBetweenRefreshes = 60;
constexpr float kUnusableAlpha = 0.6f;

}  // namespace

Subscription ButtonBooster::RegisterOnClick(const Object& owner,
                                            std::function<void(eBoosterType)> listener) {
  return _onUse.Subscribe(owner, std::move(listener));
}

void ButtonBooster::OnCreate() {
  VButton::OnCreate();
  const BoosterConfig& config = BoosterExtension::GetConfig(boosterType);
  imgBoosterIcon->SetSprite(config.sprIcon);
  txtLevelUnlock->SetText(fmt::format("Level {}", config.levelUnlock));
  IBoosterPersistentData::Service().OnBoosterAmountChanged().Subscribe(
      *this, [this](eBoosterType type, int) {
        // The event is raised for other boosters too.
        if (type == boosterType) RefreshState();
      });
}

void ButtonBooster::OnEnable() {
  VButton::OnEnable();
  // Comes first because RefreshUsability reads the _isUnlocked set here.
  RefreshState();
  RefreshUsability();
}

void ButtonBooster::OnUpdate() {
  // About once a second at 60 frames per second.
  if (Time::Frame() % kFramesBetweenRefreshes == 0) RefreshUsability();
}

void ButtonBooster::RefreshState() {
  _isUnlocked = BoosterExtension::IsBoosterUnlocked(boosterType);
  containerUnlock->SetActive(_isUnlocked);
  containerLock->SetActive(!_isUnlocked);

  const int amount = BoosterExtension::GetBoosterAmount(boosterType);
  // Exactly one of the two badges shows; an amount of zero or less gets the plus.
  containerPlus->SetActive(amount <= 0);
  containerAmount->SetActive(amount > 0);
  txtAmount->SetText(std::to_string(amount));
}

void ButtonBooster::RefreshUsability() {
  // A locked button is left open to touches, so that OnClick can tell the player the level it
  // needs.
  if (!_isUnlocked) return;
  const bool canUse = _boosterService->CanUseBooster(boosterType);
  canvasGroup->blocksRaycasts = canUse;
  canvasGroup->alpha = canUse ? 1 : kUnusableAlpha;
}

void ButtonBooster::OnClick() {
  if (!_isUnlocked) {
    const int level = BoosterExtension::GetConfig(boosterType).levelUnlock;
    INotificationService::Service().ShowNotification(fmt::format("Unlock at level {}", level));
  } else if (_boosterService->CanUseBooster(boosterType)) {
    // Reached only after asking the service again, since the last poll may be up to 59 frames old.
    // If the booster has become unusable, the tap does nothing.
    _onUse.Raise(boosterType);
  }
}

}  // namespace boltara
