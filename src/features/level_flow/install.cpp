/*
 * Registers what the level flow provides: services, scene builders and popup builders. Apart from
 * WinCoins, which is created at once, the services are made inside the scene callbacks and so
 * exist only after their scene is built.
 */
#include "features/level_flow/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/back_menu_permission.h"
#include "features/level_flow/loading_controller.h"
#include "features/level_flow/main_controller.h"
#include "features/level_flow/ui/page_in_game.h"
#include "features/level_flow/ui/popup_lose.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "features/level_flow/ui/popup_pause.h"
#include "features/level_flow/ui/popup_win.h"
#include "features/level_flow/win_coins.h"
#include "ui/popups/popups.h"

namespace boltara::LevelFlow {

void Install() {
  Services::Create<WinCoins>();
  Scenes::Add(BOOT_SCENE, BuildBootScene);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("LevelFlow");
    // One component serves both interfaces, so the permission and the pause popup come from the
    // same object.
    Services::Set<IBackToMenuPermission, IPopupPause>(node.Add<BackMenuPermission>());
    Services::Set<IPopupLoseProvider>(node.Add<PopupLoseProvider>());
  });
  Scenes::Add(MAIN_SCENE, [](Node& scene) {
    Services::Set<IMainController, MainController>(scene.Add<MainController>());
  });
  // All level scenes share one builder.
  for (const char* scene : kLevelScenes) Scenes::Add(scene, BuildLevelScene);
  Scenes::Add(GAME_SCENE, BuildGameScene);
  Scenes::OnFirstSceneLoaded().Subscribe(Scenes::KeepAlive(), ReviveManager::CheckRevive);

  Popups::Add<PopupWin>(BuildWin);
  Popups::Add<PopupLevelComplete>(BuildLevelComplete);
  Popups::Add<PopupLose>(BuildLose);
  Popups::Add<PopupOfferRevive>(BuildOfferRevive);
  // The key has to be the one that BackMenuPermission::ShowPopup opens the popup with, hence the
  // shared constant.
  Popups::Add<PopupPause>(BuildPause, BackMenuPermission::kPauseKey);
}

}  // namespace boltara::LevelFlow
