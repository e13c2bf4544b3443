#include "features/pinata_party/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "features/pinata_party/pinata_collector.h"
#include "features/pinata_party/pinata_config.h"
#include "features/pinata_party/pinata_game_bridge.h"
#include "features/pinata_party/pinata_manager.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"

namespace boltara::PinataParty {

void Install() {
  Configs::Declare<PinataPartyConfig, IPinataPartyConfig>(PinataPartyConfig::CONFIG_NAME);
  Configs::Declare<ScriptablePinataParty>(ScriptablePinataParty::FILE_NAME);
  RemoteBindings::Add(ScriptablePinataParty::REMOTE_KEY, ScriptablePinataParty::FILE_NAME);
  AddLossRow<PinataParty_Lose, IPinataPartyGameBridge>(ELiveOpsLoss::Pinata, "pinata_party/candy");
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("PinataParty");
    Services::Set<IPinataPartyService>(node.Add<PinataPartyManager>());
    Services::Set<IPinataPartyGameBridge>(node.Add<PinataPartyGameBridge>());
    Services::Set<IPinataPartyCollector>(node.Add<PinataParty_Collector>());
  });
}

void AddToShowcase(Showcase& showcase) {
  showcase.quiet.emplace(ScriptablePinataParty::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::PinataParty
