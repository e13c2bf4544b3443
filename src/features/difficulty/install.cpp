/*
 * Wires the difficulty feature together. Install declares the config assets and registers
 * BuildScene for the game scene; BuildScene then creates the history, the permission, the static
 * and dynamic handles and the handle that is given all three, and registers them as services. The
 * components read their configs by asset name, so the declarations belong to startup, ahead of any
 * scene.
 */
#include "features/difficulty/install.h"

#include "contracts/level_diff_type_provider.h"
#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/difficulty/dynamic_diff_permission.h"
#include "features/difficulty/history_components.h"
#include "features/difficulty/level_diff_dynamic_handle.h"
#include "features/difficulty/level_diff_handle.h"
#include "features/difficulty/player_components.h"

namespace boltara::Difficulty {

namespace {

// One list drives both the asset declarations and the nodes, so a component added to it gets both.
template <class... Input>
struct ComponentList {
  static void DeclareAssets() { (Input::Asset::Declare(), ...); }
  // Each component sits on its own child named after its type, and that name is what the dynamic
  // handle logs when a component fails to fill the record.
  static void AddBelow(Node& node) {
    (node.AddChild(TypeName<Input>()).template Add<Input>(), ...);
  }
};

using ShippedComponents =
    ComponentList<LastGameResultComponent, LoseStreakComponent, WinRateComponent,
                  TimeInSessionComponent, LongTimeNoActiveComponent, WinStreakComponent,
                  ResourcesStorageComponent>;

}  // namespace

void BuildScene(Node& scene) {
  Node& node = scene.AddChild("Difficulty");
  Services::Set<ILastGameResultProvider>(node.Add<LastGameResultHandle>());
  // A developer scene that is loaded already has its own say.
  IDynamicDiffPermission* given = Services::TryGet<IDynamicDiffPermission>();
  auto& own = node.Add<DynamicDiffPermissionService>();
  // The lookup above comes before this registration, so a permission that is already there is kept
  // and used below; the own component then stays unregistered.
  if (!given) Services::Set<IDynamicDiffPermission>(own);
  IDynamicDiffPermission& permission = given ? *given : own;
  auto& staticHandle = node.AddChild("Static").Add<LevelDiffStaticHandle>();
  auto& dynamicHandle =
      Services::Set<IDDAStat>(node.AddChild("Dynamic").Add<LevelDiffDynamicHandle>());
  // The dynamic handle gathers its components from the nodes below it in OnCreate, so they have to
  // hang under its node and not beside it.
  ShippedComponents::AddBelow(dynamicHandle.GetNode());
  Services::Set<ILevelDifficultyHandle>(
      node.Add<LevelDiffHandle>(staticHandle, dynamicHandle, permission));
}

void Install() {
  LevelDiffTypeProvider::Declare();
  Configs::Declare<DynamicDiff_CurvePoolProvider, IDynamicCurveProvider>(
      DynamicDiff_CurvePoolProvider::kAssetName);
  DifficultyAsset<LevelDiffDynamicConfig>::Declare();
  // Declared apart from the list because the history handle reads it, not a component of its own.
  DifficultyAsset<BoosterWeightConfig>::Declare();
  ShippedComponents::DeclareAssets();
  Scenes::Add(GAME_SCENE, BuildScene);
}

}  // namespace boltara::Difficulty
