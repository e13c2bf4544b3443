/*
 * Registers the board's configuration assets under the types and names they are asked for by, and
 * sets up two lazy services. The level collection is different: it needs a node, so it is made by
 * a callback of the service scene.
 */
#include "board/install.h"

#include "board/boxes/boltara_factory.h"
#include "board/camera/rotate_handle_config.h"
#include "board/collection/level_collection_service.h"
#include "board/collection/level_database.h"
#include "board/colors/color_config.h"
#include "board/config/boltara_database.h"
#include "board/obstacles/material_config.h"
#include "board/skins/dovez_skin_config.h"
#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"

namespace boltara::Board {

void Install() {
  Configs::Declare<BoltaraDatabase>("BoltaraDatabase");
  Configs::Declare<ColorConfig>("ColorConfig");
  Configs::Declare<DovezSkinConfig, IDovezSkinConfig>("DovezSkinConfig");
  Configs::Declare<RotateHandleConfig>(RotateHandleConfig::CONFIG_NAME);
  Configs::Declare<LevelDatabase, ILevelDatabase, LevelDatabase>("LevelDatabase");
  Configs::Declare<ScriptableLevelRemover, ILevelRemover>("scriptable_level_remover");
  Services::Lazy<BoltaraFactory>();
  Services::Lazy<MaterialConfig>();

  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    auto& collection = scene.AddChild("LevelCollection").Add<LevelCollectionService>();
    collection.ScriptableFirst10Level = Configs::Get<ScriptableBool>("scriptable_first_10_level");
    // Published last, so that whoever asks for the collection finds its setting already filled in.
    Services::Set<ILevelCollection>(collection);
  });
}

}  // namespace boltara::Board
