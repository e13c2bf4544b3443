/*
 * Lays out the overlays of the booster features: the item that shows a collected booster, the
 * tutorial, and the unlocker's touch shield. The Build functions put a canvas on their owner's
 * node, mount a tree of elements on it and bind its parts to the owner's fields, through which the
 * owner drives them. What they mount starts hidden, so nothing is seen until a part is turned on.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/cut_out.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/text/text.h"
#include "features/boosters/game_booster_collector.h"
#include "features/boosters/game_booster_tutorial.h"
#include "features/boosters/game_booster_unlocker.h"
#include "features/boosters/ui/booster_collector_item.h"
#include "features/boosters/ui/booster_layouts.h"
#include "ui/popups/popup_back_drop.h"
#include "ui/theme/particles.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara {

namespace {

ParticleSettings Twinkles() {
  return {.burst = 16,
          .duration = 0.1f,
          .emitter = EmitterShape::Ring,
          .radius = 110,
          .lifetime = {0.5f, 0.85f},
          .speed = {500, 1100},
          .size = {50, 110},
          .spin = {-120, 120},
          .drag = 3.5f,
          .palette = {palette::kWhite, palette::kGold},
          .sizeOverLifetime = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}},
          .worldSpace = true};
}

// Icon and amount start empty and are filled through the bound fields. The particles are a sibling
// of itemRoot, not a child, so hiding or moving the root leaves them alone.
Element CollectorItem(BoosterCollectorItem& item) {
  item.boosterShow = {"prop_show"};
  item.boosterCollect = {"prop_collect"};
  return Element().Add(
      Particles("vfxAppear", Twinkles(), "ui/sparkle").Bind(item.vfxAppear),
      Element("itemRoot")
          .Bind(item.itemRoot)
          .Add(Rays({.size = 340, .sparkles = false}), Icon({}, 160).Bind(item.imgIcon),
               Number("").At(anchor::kCenter, {62, -62}).Bind(item.txtAmount)));
}

// Over the highlighted button, with an arrow that points down at it.
Element TouchArea(GameBoosterTutorialButton&) {
  // The canvas sorts one step above kBoosterHighlightOrder, and without overrideSorting it would
  // keep its parent's order. The bob sits on a wrapper, apart from the icon's own rotation.
  return SolidColor(palette::kClear)
      .Size(230)
      .BlockTouches()
      .Do([](Node& node) { node.Add<Canvas>(kBoosterHighlightOrder + 1).overrideSorting = true; })
      .Add(Element("Pointer")
               .At(anchor::kTop, {0, 76})
               .Add(Element().Bob(20, 0.8f).Add(Icon("icon/arrow_gold", 150).Rotate(-90))));
}

Element Hint(GameBoosterTutorial& tutorial) {
  const Element note = Surface(
      "ui/frame_blue", {.padding = {30, 30, 30, 62}},
      Panel({.padding = Padding::All(44)}, Body("", {.size = 54}).Bind(tutorial.txtTutorial))
          .FillWidth());
  return Overlay(SafeRoot(PopIn(note).Width(940).At(anchor::kBottom, {0, 1080})),
                 Widget<GameBoosterTutorialButton>("gameBoosterTutorialButton", TouchArea)
                     .Bind(tutorial.gameBoosterTutorialButton));
}

}  // namespace

void BuildBoosterCollector(GameBoosterCollector& collector) {
  collector.canvas = AddCanvas(collector.GetNode(), "Collector", sort_order::kFly);
  Mount(*collector.canvas,
        Widget<BoosterCollectorItem>("Item", CollectorItem).Hidden().Bind(collector.itemAttractor));
}

// The hint and the hole are hidden inside a container that is hidden too, so showing the container
// alone reveals neither.
void BuildBoosterTutorial(GameBoosterTutorial& tutorial) {
  Ref<Image> hole;
  Mount(AddCanvas(tutorial.GetNode(), "Tutorial", kBoosterTutorialOrder),
        Overlay(Overlay()
                    .With<CutOut>()
                    .Tint(PopupBackDrop::kDimColor)
                    .BlockTouches()
                    .Bind(tutorial.dimming),
                Rounded(palette::kClear, 56).BlockTouches().Hidden().Bind(hole),
                Hint(tutorial).Hidden().Bind(tutorial.groupHint))
            .Hidden()
            .Bind(tutorial.container));
  // The mount above fills both refs, so the cut-out can be given its hole no earlier than here.
  tutorial.dimming->hole = hole;

  Node& camera = tutorial.GetNode().AddChild("TutorialCamera");
  // Switched off before the camera is added, so that the camera does not render until the node is
  // activated.
  camera.SetActive(false);
  tutorial.tutorialCamera = camera.Add<Camera>();
  tutorial.tutorialCamera->overlayLayer = GameBoosterTutorial::kTutorialLayer;
}

// Clear but stretched, so that it stops touches without changing the picture.
void BuildBoosterUnlocker(GameBoosterUnlocker& unlocker) {
  Mount(AddCanvas(unlocker.GetNode(), "Shield", kBoosterTutorialOrder),
        SolidColor(palette::kClear).Stretch().BlockTouches().Hidden().Bind(unlocker.shield));
}

}  // namespace boltara
