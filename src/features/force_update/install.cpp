/*
 * Registers a builder that adds a node with ForceUpdateService to the service scene, where its
 * OnStart begins the check.
 */
#include "features/force_update/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/force_update/force_update_service.h"

namespace boltara::ForceUpdate {

void Install() {
  Scenes::Add(SERVICE_SCENE,
              [](Node& scene) { scene.AddChild("ForceUpdate").Add<ForceUpdateService>(); });
}

}  // namespace boltara::ForceUpdate
