#include "features/magic_cauldron/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "features/magic_cauldron/mc_config.h"
#include "features/magic_cauldron/mc_game_bridge.h"
#include "features/magic_cauldron/mc_manager.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"

namespace boltara::MagicCauldron {

void Install() {
  Configs::Declare<MagicCauldronConfig, IMagicCauldronConfig>(MagicCauldronConfig::CONFIG_NAME);
  Configs::Declare<ScriptableMagicCauldron>(ScriptableMagicCauldron::FILE_NAME);
  RemoteBindings::Add(MagicCauldronConstant::RemoteKey, ScriptableMagicCauldron::FILE_NAME);
  AddLossRow<MagicCauldronLostLose, IMagicCauldronGameBridge>(ELiveOpsLoss::Cauldron,
                                                              "magic_cauldron/jam_0");
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("MagicCauldron");
    Services::Set<IMagicCauldronCollector>(node.Add<MagicCauldronCollector>());
    Services::Set<IMagicCauldronService>(node.Add<MagicCauldronManager>());
    Services::Set<IMagicCauldronGameBridge>(node.Add<MagicCauldronGameBridge>());
  });
}

void AddToShowcase(Showcase& showcase) {
  showcase.quiet.emplace(ScriptableMagicCauldron::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::MagicCauldron
