/*
 * Checks for a life before a level starts: with one the start runs at once, otherwise it is handed
 * to the refill offer as the action to run after a purchase.
 */
#include "features/lives/play_gate.h"

#include <utility>

#include "contracts/lives.h"
#include "contracts/scene_flow.h"
#include "ui/app.h"

namespace boltara::PlayGate {

void Play(Action onReject) { Pass(App::Play, std::move(onReject)); }

void Retry(const std::string& position) {
  if (ILiveService::Service().IsEnoughLive()) {
    App::Retry(position);
  } else {
    // A start after the offer goes through App::Play, so the position counts only when a life is
    // at hand.
    Play(App::GoHome);
  }
}

void Pass(Action start, Action onReject) {
  ILiveService& lives = ILiveService::Service();
  if (lives.IsEnoughLive()) {
    start();
  } else {
    lives.ShowPopupOfferRefill(std::move(start), std::move(onReject));
  }
}

}  // namespace boltara::PlayGate
