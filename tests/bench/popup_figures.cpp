#include "bench/bench_game.h"
#include "bench/figures.h"
#include "contracts/game_controller.h"
#include "contracts/scene_flow.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "ui/app.h"

namespace boltara {
namespace {

enum class Over { Home, Level };

struct PopupCase {
  const char* name;
  Over scene;
  void (*open)();
};

// A row for each popup: how the game opens it.
constexpr PopupCase kPopups[] = {
    {"Pause", Over::Level, [] { Services::Get<IPopupPause>().ShowPopup(); }},
    {"OfferRevive", Over::Level, [] { App::OpenPopup<PopupOfferRevive>(ReviveOffer{}); }},
    {"Win", Over::Level, [] { IGameController::Service().Win(); }},
    {"Lose", Over::Level, [] { IGameController::Service().Die(); }},
};

// Its first opening in a run, when none of its pictures and letters has been drawn yet.
Figures Open(const PopupCase& popup) {
  constexpr int kFrames = 180;
  BenchGame game;
  if (popup.scene == Over::Level) game.PlayLargestLevel();
  App::PopupContainer().HideAll();
  game.Wait(kFrames);

  double worst = game.Step(popup.open);
  for (int frame = 0; frame < kFrames; ++frame) worst = std::max(worst, game.Step());
  if (App::PopupContainer().ActivePopups().empty()) throw std::runtime_error("it did not open");
  return {{"worst_frame_ms", worst}};
}

}  // namespace

void AddPopupFigures() {
  for (const PopupCase& popup : kPopups) {
    AddFigures(std::string("OpenPopup/") + popup.name, [&popup] { return Open(popup); });
  }
}

}  // namespace boltara
