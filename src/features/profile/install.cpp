/*
 * Connects the profile feature to the app: its two configs, the manager in the service scene, the
 * portrait in the home slot and two popups. Scene, slot and popup contents are given as functions
 * that build them on the node or popup they receive.
 */
#include "features/profile/install.h"

#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/scene/scenes.h"
#include "features/profile/profile_manager.h"
#include "features/profile/ui/change_name_popup.h"
#include "features/profile/ui/profile_button.h"
#include "features/profile/ui/profile_popup_main.h"
#include "framework/config/configs.h"
#include "framework/slots/slots.h"
#include "ui/popups/popups.h"

namespace boltara::Profile {

void Install() {
  Configs::Declare<Avatar_Frame_Config, IAvatarFrameConfig>(Avatar_Frame_Config::CONFIG_NAME);
  Configs::Declare<Avatar_Frame_Assets, IAvatarFrameAssets>(Avatar_Frame_Assets::CONFIG_NAME);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    // Also published under its own type, because catalogue cells fetch ProfileManager itself to
    // reach its wardrobes.
    Services::Set<ProfileManager, IProfileService, IProfileBots, IProfileDailyChallengeCompleted>(
        scene.AddChild("Profile").Add<ProfileManager>());
  });
  Slots::Add(kHomeProfileSlot, [](Node& slot) { Mount(slot, ProfileButton()); });
  Popups::Add<Profile_Popup_Main>(BuildProfile);
  Popups::Add<ChangeName_Popup>(BuildChangeName);
}

}  // namespace boltara::Profile
