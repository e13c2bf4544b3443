/*
 * Builds the developer scene and the overlay scene. In the developer scene the replacement
 * services are registered first, then the tool components are made and linked, and last comes the
 * canvas, whose buttons call those components. Everything is added under the one scene node, so
 * the tools and the buttons that use them belong to the same scene.
 */
#include "devtools/dev_scene/dev_scene.h"
#include "devtools/dev_scene/dev_scene_auto_play.h"
#include "devtools/dev_scene/dev_scene_services.h"
#include "devtools/dev_scene/pla_data_exporter.h"
#include "devtools/overlays/canvas_dda_stat.h"
#include "devtools/tool_scenes.h"
#include "engine/canvas/for_developers.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

// Over the level's page, under its popups.
constexpr int kSortOrder = sort_order::kPage + 2;
// Distance of the tool column from the top right corner, where it is docked.
constexpr Vec2 kToolsMargin{24, 300};
constexpr float kToolHeight = 96;

}  // namespace

void BuildDevScene(Node& scene) {
  // The level beside it is played with the developers' amounts.
  scene.Add<ForDevelopers>();
  // Before anything of the scene looks for them.
  Node& early = scene.AddChild("Earliest");
  Services::Set<IDynamicDiffPermission>(early.Add<DynamicDiffPermission_DevScene>());
  Services::Set<IBoltaraDebug>(early.Add<DevSceneDebugger>());

  Services::Set<IBoosterPersistentData, ICoinService>(
      scene.AddChild("DevSceneService").Add<DevSceneService>());
  auto& autoPlay = scene.AddChild("DevSceneAutoPlay").Add<DevSceneAutoPlay>();
  // A fallback: FindLevel uses it when no level is set in the scene or found in the loaded ones.
  autoPlay.levelNumber = ToolScenes::RangeOf(DevSceneAutoPlay::kScene).LevelFrom;
  auto& exporter = scene.AddChild("PlaDataExporter").Add<PlaDataExporter>();
  auto& reload = scene.AddChild("ButtonReloadScene").Add<ButtonReloadScene>();
  Node& meshTools = scene.AddChild("MeshTools");
  auto& replacer = meshTools.Add<LevelMeshReplacer>();
  // Sits beside the replacer on one node; of the two shape buttons, "Pool shapes" is the one that
  // fills it with the new model.
  replacer.pool = meshTools.Add<MeshPool>();
  auto& meshes = meshTools.Add<DevSceneMeshes>();
  // Replace returns at once while either this link or the replacer is missing.
  meshes.autoPlay = autoPlay;
  meshes.replacer = replacer;
  // Names both scenes, since DevSceneAutoPlay loads the overlay scene beside this one.
  scene.AddChild("GivesWayToTheGame")
      .Add<GivesWayToTheGame>(
          std::vector<std::string>{DevSceneAutoPlay::kScene, DevSceneAutoPlay::kStatScene});

  // The click handlers capture the components above by reference, so those components have to live
  // as long as the buttons do.
  Mount(AddCanvas(scene, "DevSceneCanvas", kSortOrder),
        SafeRoot(Column({.gap = 16, .align = ChildAlignment::UpperRight},
                        Button(ButtonReloadScene::kButton, "Reload",
                               {.tone = Tone::Blue, .height = kToolHeight})
                            .OnClick([&reload] { reload.Reload(); }),
                        Button(PlaDataExporter::kButton, "Export screws",
                               {.tone = Tone::Purple, .height = kToolHeight})
                            .OnClick([&exporter] { exporter.ExportPlaData(); }),
                        Button(DevSceneMeshes::kReplaceButton, "New shapes",
                               {.tone = Tone::Green, .height = kToolHeight})
                            .OnClick([&meshes] { meshes.Replace(false); }),
                        Button(DevSceneMeshes::kPoolButton, "Pool shapes",
                               {.tone = Tone::Green, .height = kToolHeight})
                            .OnClick([&meshes] { meshes.Replace(true); }))
                     .Dock(anchor::kTopRight, kToolsMargin)));
}

void BuildGameplayStat(Node& scene) {
  // The overlay of the difficulty, shown for as long as the scene is loaded.
  CanvasDDAStat::Build(scene.AddChild(CanvasDDAStat::kResource));
}

}  // namespace boltara
