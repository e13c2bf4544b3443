#include "bench/bench_game.h"
#include "bench/figures.h"
#include "contracts/game_controller.h"
#include "contracts/scene_flow.h"
#include "features/boosters/ui/popup_booster_unlocked.h"
#include "features/boosters/ui/purchase_popups.h"
#include "features/gift_codes/ui/popup_gift_code.h"
#include "features/home/ui/popup_setting.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "features/profile/ui/change_name_popup.h"
#include "features/profile/ui/profile_popup_main.h"
#include "features/rating/ui/rate_popups.h"
#include "features/shop/ui/remove_ads.h"
#include "features/shop/ui/shop.h"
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
    {"Booster", Over::Level, [] { App::OpenPopup<PopupBooster>(eBoosterType::Drill); }},
    {"BoosterUnlocked", Over::Level,
     [] { App::OpenPopup<PopupBoosterUnlocked>(eBoosterType::Drill); }},
    {"AddBox", Over::Level, [] { App::OpenPopup<PopupAddBox>(Action()); }},
    {"Setting", Over::Home, [] { App::OpenPopup<PopupSetting>(); }},
    {"GiftCode", Over::Home, [] { App::OpenPopup<PopupGiftCode>(); }},
    {"Profile", Over::Home, [] { App::OpenPopup<Profile_Popup_Main>(); }},
    {"ChangeName", Over::Home, [] { App::OpenPopup<ChangeName_Popup>(); }},
    {"Rate", Over::Home, [] { App::OpenPopup<PopupRateStep1>(RateStep1Data{}); }},
    {"Shop", Over::Level, [] { App::OpenPopup<PopupShop>(); }},
    {"RemoveAds", Over::Home, [] { App::OpenPopup<PopupRemoveAds>(); }},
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
