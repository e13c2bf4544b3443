#include "devtools/install.h"

#include "contracts/scene_names.h"
#include "devtools/auto_check_level.h"
#include "devtools/auto_play.h"
#include "devtools/auto_test_level.h"
#include "devtools/fast_mode.h"
#include "devtools/ghost_mode.h"
#include "devtools/tool_scenes.h"
#include "engine/scene/scenes.h"

namespace boltara::DevTools {

void Install() {
  Services::Create<ToolScenes>();
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("DevTools");
    Services::Set<IFastModeService>(node.Add<FastMode>());
    Services::Set(node.Add<GhostMode>());
    Services::Set(node.Add<AutoPlay>());
  });
  Scenes::Add(AutoCheckLevel::kScene, [](Node& scene) { scene.Add<AutoCheckLevel>(); });
  Scenes::Add(AutoTestLevel::kScene, [](Node& scene) { scene.Add<AutoTestLevel>(); });
}

}  // namespace boltara::DevTools
