#include "features/battle_pass/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/battle_pass/bp_collector.h"
#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/bp_manager.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"

namespace boltara::BattlePass {

void Install() {
  Configs::Declare<BattlePassConfig, IBattlePassConfig>(BattlePassConfig::CONFIG_NAME);
  Configs::Declare<ScriptableBP>(ScriptableBP::FILE_NAME);
  RemoteBindings::Add("battle_pass_config", ScriptableBP::FILE_NAME);
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("BattlePass");
    Services::Set<IBattlePassCollector>(node.Add<BattlePassCollector>());
    Services::Set<IBattlePassService, IMaxLiveConfig, IBattlePassCanShowOffer>(
        node.Add<BattlePassManager>());
  });
}

void AddToShowcase(Showcase& showcase) {
  showcase.quiet.emplace(ScriptableBP::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::BattlePass
