#include "features/lives/play_gate.h"

#include <utility>

#include "contracts/lives.h"
#include "contracts/scene_flow.h"
#include "engine/scene/scenes.h"
#include "ui/app.h"

namespace boltara::PlayGate {

void Play(Action onReject) { Pass(App::Play, std::move(onReject)); }

void Retry(const std::string& position) {
  if (ILiveService::Service().IsEnoughLive()) {
    Scenes::KeepAlive().Run(App::Main().RetryLevel(position));
  } else {
    Play([] { Scenes::KeepAlive().Run(App::Main().Menu()); });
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
