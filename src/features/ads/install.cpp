/*
 * Declares the banner permission config and adds the ads nodes to the service and game scenes
 * through builder callbacks.
 */
#include "features/ads/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/ads/ads_break_level.h"
#include "features/ads/ads_service.h"
#include "features/ads/banner_menu_show_permission.h"
#include "ostra/service/ostra_ad_master.h"

namespace boltara::Ads {

void Install() {
  Configs::Declare<ScriptableBannerMenuShowPermission, IBannerMenuShowPermission>(
      "banner_menu_show_permission");
  Scenes::Add(SERVICE_SCENE, [](Node& root) {
    Node& node = root.AddChild("Ads");
    node.Add<ostra::OstraAd_Master>();
    // The component is published as IAdsService, so other features need not know the concrete
    // class.
    Services::Set<IAdsService>(node.Add<AdsService>());
  });
  Scenes::Add(GAME_SCENE, [](Node& root) { root.AddChild("AdsBreakLevel").Add<AdsBreakLevel>(); });
}

}  // namespace boltara::Ads
