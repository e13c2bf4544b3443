/*
 * Starts the wall clock watch and registers a builder for the service scene, which adds one node
 * with the session counter and the update broadcaster and publishes both as services.
 */
#include "features/clock/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/clock/session_stat.h"
#include "features/clock/time_detector.h"
#include "features/clock/update_listeners_mgr.h"

namespace boltara::GameClock {

void Install() {
  TimeDetector::Start();
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Clock");
    Services::Set<ISessionStat>(node.Add<SessionStat>());
    Services::Set<IUpdateListenerService>(node.Add<UpdateListenersMgr>());
  });
}

}  // namespace boltara::GameClock
