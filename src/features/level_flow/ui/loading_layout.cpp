
/*
 * Builds the loading screen of the boot scene and ties it to its controller. The controller is
 * created and registered first; the screen, on a canvas with its own sort order, then binds the
 * view, the bar's fill and its label to it. All three must be bound before the controller starts,
 * as OnStart writes to the bar and enters the view.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/level_flow/loading_controller.h"
#include "features/level_flow/ui/loading_view.h"
#include "features/level_flow/ui/tip.h"
#include "framework/services/services.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"
#include "ui/transitions/tween_steps.h"
#include "ui/widgets/curved_text.h"

namespace boltara {

namespace {

Element Logo() {
  const auto arch = [](Node& node) {
    CurveTmp& curve = node.Add<CurveTmp>();
    // A parabola.
    curve.VertexCurve = {{{0, 0, 4, 4}, {1, 0, -4, -4}}};
    // With both ends at 0 and slopes of 4 and -4 the curve is 4t(1 - t), which peaks at 1. The
    // scale is therefore the arch's height: 44 in the middle, 33 a quarter of the way in.
    curve.CurveScale = 44;
  };
  return Column({.gap = 0},
                Glow(Picture("loading/emblem", {.height = 600}).Bob(),
                     {.size = 1100, .color = Rgba::Hex(0xfff0b8)}),
                Title("Boltara", {.size = 220, .color = palette::kGold}).Do(arch),
                Tag("3D", Tone::Red, 140).MinSize(240, 0));
}

Element Screen(LoadingController& controller, LoadingView& view) {
  controller.view = view;
  // It comes at once, whole: the fade of the last exit would leave it clear.
  view.SetTransitions(TransitionSteps().Fade(1, 1, 0), TransitionSteps().Fade(1, 0, 0.2f));
  const auto tips = Assets::Load<std::vector<std::string>>("config/LoadingTips");
  // The wallpaper takes the touches, so nothing behind the screen is tapped while scenes load.
  return Overlay(
      Wallpaper(Rgba::Hex(0x4f5cea), Rgba::Hex(0x86b4ff)).BlockTouches(),
      Logo().At(anchor::kCenter, {0, 260}),
      Column({.gap = 44}, Card({}, Body("", {.size = 42}).Size(744, 110).With<Tip>(tips)),
             ProgressBar({.width = 800, .height = 84})
                 .Bind(controller.loadingFill, "fill")
                 .Bind(controller.txtLoadingProgress, "label"))
          .Dock(anchor::kBottom, {0, 180}));
}

}  // namespace

void BuildBootScene(Node& scene) {
  auto& controller = Services::Set<ILoadingService>(scene.Add<LoadingController>());
  Mount(AddCanvas(scene, "Loading", sort_order::kLoading),
        Widget<LoadingView>("LoadingView",
                            [&](LoadingView& view) { return Screen(controller, view); }));
}

}  // namespace boltara
