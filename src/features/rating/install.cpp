/*
 * Registers the rating feature with the program: the level list, the service and the builders of
 * the three popups. The service itself is created by the scene callback, so Install makes no
 * rating node directly.
 */
#include "features/rating/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/rating/rate_game_service.h"
#include "features/rating/ui/rate_popups.h"
#include "framework/config/configs.h"

namespace boltara::Rating {

void Install() {
  Configs::Declare<ScriptableRateGameLevel, IRateGameLevelService>(
      ScriptableRateGameLevel::FILE_NAME);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Services::Set<IRateGameService>(scene.AddChild("Rating").Add<RateGameService>());
  });
  Popups::Add<PopupRateStep1>(BuildRateStep1);
  Popups::Add<PopupRateStep2>(BuildRateStep2);
  Popups::Add<PopupRateStep3>(BuildRateStep3);
}

}  // namespace boltara::Rating
