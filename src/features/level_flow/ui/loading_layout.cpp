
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

namespace boltara {

namespace {

Element Logo() {
  return Column({.gap = 0},
                Glow(Picture("loading/emblem", {.height = 560}).Bob(),
                     {.size = 1100, .color = palette::kWhite}),
                Title("Boltara", {.size = 210, .color = palette::kGold}),
                Tag("3D", Tone::Red, 130).Rotate(-5));
}

Element Screen(LoadingController& controller, LoadingView& view) {
  controller.view = view;
  view.SetTransitions({}, TransitionSteps().Fade(1, 0, 0.2f));
  const auto tips = Assets::Load<std::vector<std::string>>("config/LoadingTips");
  return Overlay(Gradient(Rgba::Hex(0x5a68f0), Rgba::Hex(0x8fc0ff)).Stretch().BlockTouches(),
                 Logo().At(anchor::kCenter, {0, 260}),
                 Column({.gap = 44}, Label("", {.wrap = true}).Size(860, 130).With<Tip>(tips),
                        ProgressBar({.width = 800, .height = 84})
                            .Bind(controller.loadingFill, "fill")
                            .Bind(controller.txtLoadingProgress, "label"))
                     .Dock(anchor::kBottom, {0, 240}));
}

}  // namespace

void BuildBootScene(Node& scene) {
  auto& controller = Services::Set<ILoadingService>(scene.Add<LoadingController>());
  Mount(AddCanvas(scene, "Loading", sort_order::kLoading),
        Widget<LoadingView>("LoadingView",
                            [&](LoadingView& view) { return Screen(controller, view); }));
}

}  // namespace boltara
