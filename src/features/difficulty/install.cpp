#include "features/difficulty/install.h"

#include "contracts/level_diff_type_provider.h"
#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/difficulty/level_diff_handle.h"

namespace boltara::Difficulty {

void Install() {
  LevelDiffTypeProvider::Declare();
  Scenes::Add(GAME_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Difficulty");
    Services::Set<ILevelDifficultyHandle>(
        node.Add<LevelDiffHandle>(node.Add<LevelDiffStaticHandle>()));
  });
}

}  // namespace boltara::Difficulty
