#include "features/win_streak/install.h"

#include "contracts/menu.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "features/win_streak/ui/wtk_button.h"
#include "features/win_streak/ui/wtk_popup_main.h"
#include "features/win_streak/ui/wtk_popups.h"
#include "features/win_streak/wtk_config.h"
#include "features/win_streak/wtk_game_bridge.h"
#include "features/win_streak/wtk_manager.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "framework/slots/slots.h"

namespace boltara::WinStreak {

void Install() {
  Configs::Declare<WTKConfig, IWTKConfig>(WTKConfig::CONFIG_NAME);
  Configs::Declare<ScriptableWTK>(ScriptableWTK::FILE_NAME);
  RemoteBindings::Add("win_streak_config", ScriptableWTK::FILE_NAME);
  AddLossRow<WTK_LostLose, IWinStreakGameBridge>(ELiveOpsLoss::Streak, "win_streak/icon");
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("WinStreak");
    Services::Set<IWTKService>(node.Add<WTKManager>());
    Services::Set<IWinStreakGameBridge>(node.Add<WTKGameBridge>());
  });

  Popups::Add<WTK_Popup_Main>(WTK_Popup_Main::Build);
  Popups::Add<WTK_Popup_Start>(WTK_Popup_Start::Build);
  Popups::Add<WTK_Popup_Info>(WTK_Popup_Info::Build);
  Popups::Add<WTK_Popup_End>(WTK_Popup_End::Build);
  Slots::Add(kHomeLeftSlot, [](Node& column) { Mount(column, WinStreakHomeButton()); });
  Scenes::Add(MENU_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("WinStreakMenu");
    node.Add<WTK_PopupShower>().priority = Priority(EMenuOrder::WinStreak);
    node.Add<WTK_ButtonCollector>()._Priority = Priority(EMenuOrder::WinStreak);
  });
}

void AddToShowcase(Showcase& showcase) {
  showcase.quiet.emplace(ScriptableWTK::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::WinStreak
