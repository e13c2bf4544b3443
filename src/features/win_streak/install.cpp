#include "features/win_streak/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "features/win_streak/wtk_config.h"
#include "features/win_streak/wtk_game_bridge.h"
#include "features/win_streak/wtk_manager.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"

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
}

void AddToShowcase(Showcase& showcase) {
  showcase.quiet.emplace(ScriptableWTK::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::WinStreak
