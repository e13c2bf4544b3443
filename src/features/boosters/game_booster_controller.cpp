/*
 * Turns taps on the booster bar into effects on the board. OnClickBooster turns down a pointless
 * tap, opens the purchase popup when the stock is empty, or takes one from the stock and starts
 * UseBooster. UseBooster tells its listeners, waits for the effect and then reports the use. It
 * does not touch the stock, so spending is left to its callers.
 */
#include "features/boosters/game_booster_controller.h"

#include "board/boxes/box.h"
#include "board/boxes/box_slot.h"
#include "contracts/booster_tracking.h"
#include "contracts/game_events.h"
#include "contracts/notifications.h"
#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "features/boosters/booster_extension.h"
#include "features/boosters/ui/button_booster.h"
#include "features/boosters/ui/purchase_popups.h"
#include "framework/events/event_bus.h"
#include "ui/app.h"

namespace boltara {

namespace {

// Swallows standard exceptions from tracking and from the event, so that they cannot fail
// UseBooster once the effect is over. If tracking throws, the event is not raised.
void ReportUse(eBoosterType boosterType, EBoosterUsePlacement placement) {
  try {
    IBoosterTracking::Service().TrackBoosterUse(boosterType, EnumName(placement));
    EventBus<UseBoosterEvent>::Raise({boosterType, placement});
  } catch (const std::exception&) {
    // The booster has done its work, whatever became of the report.
  }
}

}  // namespace

void GameBoosterController::Init(IBoxCreatorService& boxCreator, IHolesTempService& holesTemp,
                                 IGameController* gameController, BoosterBar& bar) {
  _boxCreator = boxCreator;
  _cacheHoles = holesTemp;
  _gameController = gameController;
  _bar = bar;
}

// Needs the bar that Init has stored.
void GameBoosterController::OnCreate() {
  for (const Ref<ButtonBooster>& button : _bar->buttonBoosters) {
    button->RegisterOnClick(*this, [this](eBoosterType type) { OnClickBooster(type); });
  }
}

void GameBoosterController::OnClickBooster(eBoosterType boosterType) {
  Log::Info("{}", EnumName(boosterType));
  // A tap during a running effect is dropped before anything is spent.
  if (IsUsingBooster()) return;

  // These two checks come before the stock is read, so with nothing to sweep a player without a
  // Broom gets the notice and not an offer to buy one.
  if (boosterType == eBoosterType::Broom && _cacheHoles->IsCacheEmpty()) {
    INotificationService::Service().ShowNotification("No screw to clean!");
  } else if (boosterType == eBoosterType::Drill && _cacheHoles->IsFullHoleUnlocked()) {
    INotificationService::Service().ShowNotification("All holes are unlocked!");
  } else if (BoosterExtension::GetBoosterAmount(boosterType) <= 0) {
    App::OpenPopup<PopupBooster>(boosterType);
  } else {
    // The booster leaves the stock before its effect starts: with 3 in stock, 2 remain while it
    // plays.
    BoosterExtension::AddBoosterAmount(boosterType, -1, "use");
    Run(UseBooster(boosterType, EBoosterUsePlacement::consume));
  }
}

// Without a game controller no state matches, so CanUseBooster is then false for every kind.
bool GameBoosterController::IsInState(GameState state) const {
  return _gameController && _gameController->State() == state;
}

Box* GameBoosterController::FirstBox() const {
  const BoxSlot* slot = _boxCreator->GetSlot(0);
  return slot ? slot->LinkBox() : nullptr;
}

bool GameBoosterController::CanUseBooster(eBoosterType boosterType) const {
  if (!IsInState(GameState::Playing)) return false;
  switch (boosterType) {
    case eBoosterType::None:
    case eBoosterType::Hammer:
      return true;
    case eBoosterType::Drill:
      return !_cacheHoles->IsFullHoleUnlocked();
    case eBoosterType::Broom:
      return !_cacheHoles->IsCacheEmpty();
    // Works on the box in slot 0, which must exist, not be animating and have an empty hole.
    case eBoosterType::Magnet: {
      const Box* box = FirstBox();
      return box && !box->IsAnimating() && box->GetEmptyHole();
    }
    default:
      throw std::out_of_range("boosterType");
  }
}

Task<> GameBoosterController::UseBooster(eBoosterType boosterType, EBoosterUsePlacement placement) {
  _onUseBooster.Raise(boosterType);
  if (boosterType == eBoosterType::Drill) co_await UseDrill();
  if (boosterType == eBoosterType::Hammer) co_await UseHammer();
  if (boosterType == eBoosterType::Broom) co_await UseBroom();
  if (boosterType == eBoosterType::Magnet) co_await UseMagnet();
  ReportUse(boosterType, placement);
}

void GameBoosterController::DisableBtnsBooster() { _bar->containerBtnBoosters->SetActive(false); }

// Null when the bar has no button for the kind.
Node* GameBoosterController::GetButton(eBoosterType boosterType) const {
  const auto found =
      std::ranges::find(_bar->buttonBoosters, boosterType, &ButtonBooster::BoosterType);
  return found == _bar->buttonBoosters.end() ? nullptr : &(*found)->GetNode();
}

Subscription GameBoosterController::RegisterOnUseBooster(
    const Object& owner, std::function<void(eBoosterType)> listener) {
  return _onUseBooster.Subscribe(owner, std::move(listener));
}

}  // namespace boltara
