#include "features/boosters/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/boosters/game_booster_config.h"
#include "features/boosters/game_booster_controller.h"
#include "features/boosters/game_booster_unlocker.h"
#include "features/boosters/persistent_data_booster.h"

namespace boltara::Boosters {

void Install() {
  GameBoosterConfig::Declare();
  Services::Create<PersistentDataBooster, IBoosterPersistentData>();
  Scenes::Add(GAME_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Boosters");
    Services::Set<IBoosterService>(node.Add<GameBoosterController>());
    Services::Set<IBoosterUnlocker>(node.Add<GameBoosterUnlocker>());
  });
}

}  // namespace boltara::Boosters
