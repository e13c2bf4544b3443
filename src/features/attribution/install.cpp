/*
 * Adds one AdjustService to the service scene and publishes it under three interfaces, so all of
 * them share its state.
 */
#include "features/attribution/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/attribution/adjust_service.h"

namespace boltara::Attribution {

void Install() {
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Services::Set<IAdjustService, IDeviceIdProvider, IIdfaProvider>(
        scene.AddChild("Attribution").Add<AdjustService>());
  });
}

}  // namespace boltara::Attribution
