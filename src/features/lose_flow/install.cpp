/*
 * Registers the two loss warnings with their builders, and has the service scene create the
 * components behind ILoseFlow and IPopupAdsBreakService.
 */
#include "features/lose_flow/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/lose_flow/lose_flow.h"
#include "features/lose_flow/ui/ads_break_provider.h"
#include "features/lose_flow/ui/popup_warning_lose.h"
#include "ui/popups/popups.h"

namespace boltara::LoseWarnings {

void Install() {
  Popups::Add<PopupWarningLose_Live>(PopupWarningLose_Live::Build);
  Popups::Add<PopupWarningLose_LiveOps>(PopupWarningLose_LiveOps::Build);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Services::Set<ILoseFlow>(scene.AddChild("LoseFlow").Add<LoseFlow>());
    // Build gives the registered provider its view, which ShowPopup opens without a check.
    AdsBreakProvider::Build(
        Services::Set<IPopupAdsBreakService>(scene.AddChild("AdsBreak").Add<AdsBreakProvider>()));
  });
}

}  // namespace boltara::LoseWarnings
