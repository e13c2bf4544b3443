#include "features/key_collection/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/key_collection/key_collector.h"
#include "features/key_collection/key_collector_factory.h"
#include "features/key_collection/keyclt_config.h"
#include "features/key_collection/keyclt_manager.h"
#include "features/key_collection/ui/key_bar.h"
#include "features/live_events/ui/live_event_loss_row.h"
#include "framework/config/configs.h"
#include "framework/config/remote_config_data.h"
#include "framework/showcase/showcase.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara::KeyCollection {
namespace {

constexpr Vec2 kKeyBarPlace{-160, -218};

// The level's keys and the bar they land on; normal levels only.
void BuildLevelScene(Node& scene) {
  scene.AddChild("KeyCollector_Factory").Add<KeyCollector_Factory>();
  Mount(AddCanvas(scene, "KeyCollection", sort_order::kPage),
        SafeRoot(Widget<KeyCollector_BarCurrency>("KeyCollector_BarCurrency",
                                                  KeyCollector_BarCurrency::Look)
                     .At(anchor::kTopRight, kKeyBarPlace)
                     .Do([](Node& node) {
                       Services::Set<IKeyCollectorBar, IKeyCollectorIntro>(
                           *node.Get<KeyCollector_BarCurrency>());
                     })));
}

}  // namespace

void Install() {
  Configs::Declare<KeyCLTConfig, IKeyCLTConfig>(KeyCLTConfig::CONFIG_NAME);
  Configs::Declare<ScriptableKeyCLT>(ScriptableKeyCLT::FILE_NAME);
  RemoteBindings::Add(ScriptableKeyCLT::REMOTE_KEY, ScriptableKeyCLT::FILE_NAME);
  AddLossRow<KeyCollector_LostLose, IKeyCollectorGameBridge>(ELiveOpsLoss::Keys,
                                                             "key_collection/key");
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("KeyCollection");
    Services::Set<IKeyCLTService>(node.Add<KeyCLTManager>());
    Services::Set<IKeyCollectorGameBridge>(node.Add<KeyCollector>());
  });
  Scenes::Add(GAME_SCENE, BuildLevelScene);
}

void AddToShowcase(struct Showcase& showcase) {
  showcase.quiet.emplace(ScriptableKeyCLT::FILE_NAME, R"({"IsEnable": false})");
}

}  // namespace boltara::KeyCollection
