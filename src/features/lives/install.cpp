/*
 * Registers the lives feature: its configuration, its refill popup, and the manager that is added
 * when the service scene is built.
 */
#include "features/lives/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/lives/live_system_config.h"
#include "features/lives/live_system_manager.h"
#include "features/lives/ui/popup_refill_live_offer.h"
#include "framework/config/configs.h"
#include "ui/popups/popups.h"

namespace boltara::Lives {

void Install() {
  Configs::Declare<LiveSystem_ConfigSO, ILiveSystemConfig>(LiveSystem_ConfigSO::FileName);
  Popups::Add<LiveSystem_PopupRefillLiveOffer>(LiveSystem_PopupRefillLiveOffer::Build);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    // One component is set for all four contracts, so lives granted through a reward script and
    // lives spent through ILiveService meet in the same object.
    Services::Set<ILiveService, IBattlePassRewardScript, IKeyCLTRewardScript,
                  IDuckRaceRewardScript>(scene.AddChild("Lives").Add<LiveSystem_Manager>());
  });
}

}  // namespace boltara::Lives
