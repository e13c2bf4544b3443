/*
 * Allows the menu when the config switch is on and the saved current level, not the one being
 * played, is at least LevelBackToMenu: 10 fails, 11 passes.
 */
#include "features/level_flow/back_menu_permission.h"

#include "contracts/level_data.h"
#include "features/level_flow/ui/popup_pause.h"
#include "framework/config/configs.h"
#include "framework/config/scriptable_values.h"
#include "ui/app.h"

namespace boltara {

bool BackMenuPermission::CanBackToMenu() const {
  return Configs::Get<ScriptableBool>("can_back_to_menu").Value() &&
         ILevelPersistentDataService::Service().GetCurrentLevel() >= LevelBackToMenu;
}

void BackMenuPermission::ShowPopup() { Run(App::ShowPopup<PopupPause>(kPauseKey)); }

}  // namespace boltara
