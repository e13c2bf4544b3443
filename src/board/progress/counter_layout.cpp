/*
 * Builds the counter as a tree of elements: a clipped bar, the screw icon over its left end, and a
 * hidden backdrop behind them. The Bind calls fill the references that DovezProgressCounter and
 * its intro use later, so a part left unbound would fail there. DovezCounter also registers the
 * widget as the counter service.
 */
#include "board/progress/counter_layout.h"

#include "board/progress/dovez_progress_counter.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_clip.h"
#include "engine/render/ui_particles.h"
#include "engine/text/text.h"
#include "ui/theme/lettering.h"
#include "ui/theme/pictures.h"

namespace boltara {
namespace {

constexpr float kScale = 1.36f;
constexpr float kIconSize = 62;
constexpr float kBarHeight = 50;
// Where the bar begins, under the icon's middle, so that the two together are centred.
constexpr Vec2 kIconPlace{(kIconSize / 2 - DovezProgressCounter::kBarWidth) / 2, 0};

ParticleSettings Twinkles() {
  // Loops, so it goes on until PlayIntro stops it at the end of the count.
  return {.burst = 8,
          .rate = 36,
          .loop = true,
          .emitter = EmitterShape::Ring,
          .radius = 30,
          .lifetime = {0.35f, 0.6f},
          .speed = {90, 220},
          .size = {14, 30},
          .spin = {-120, 120},
          .drag = 2,
          .startColor = palette::kGold};
}

Element IntroIcon(DovezProgress_DovezIntro& intro) {
  intro.clipSpawn = {"counter_spawn"};
  intro.clipCounter = {"counter_count"};
  return Element().Add(Element("vfxAppear").Do([&intro](Node& node) {
    intro.vfxAppear = AddUiParticles(node, Twinkles(), "ui/sparkle");
  }),
                       Icon("icon/screw", kIconSize),
                       Number("", {.size = 54}).At(anchor::kCenter, {0, -66}).Bind(intro.txt));
}

Element Bar(DovezProgressCounter& counter) {
  constexpr float kTextWidth = 152;
  // kIconPlace.x is (31 - 200) / 2 = -84.5. With its left pivot there the bar ends at 115.5, and
  // the icon, 62 wide, begins at -115.5, so the pair is centred. The pivot also makes the bar
  // unroll to the right, while the clip hides the text beyond its present width.
  return Plate("ui/pill", kBarHeight / Sprite("ui/pill").Size().y)
      .Size(DovezProgressCounter::kBarWidth, kBarHeight)
      .At(anchor::kCenter, kIconPlace)
      .Pivot(anchor::kLeft)
      .With<RectClip>()
      .Bind(counter.rectBar)
      .Add(Number("", {.size = 34})
               .Width(kTextWidth)
               .Dock(anchor::kRight, {12, 0})
               .Bind(counter.txtDovezCount));
}

}  // namespace

Element DovezCounter(float belowTop) {
  return Widget<DovezProgressCounter>("DovezCounter", [belowTop](DovezProgressCounter& counter) {
    Services::Set<IDovezCounterService>(counter);
    // The intro flies to its parent's origin, so this extra node sets where the icon comes to
    // rest.
    Element icon =
        Element("IconPlace")
            .At(anchor::kCenter, kIconPlace)
            .Add(
                Widget<DovezProgress_DovezIntro>("dovezIntro", IntroIcon).Bind(counter.dovezIntro));
    // The backdrop lies outside SafeRoot in order to cover the whole screen. kScale sits on a node
    // above root, because Pop animates root's own scale and ends it at 1.
    return Overlay(
        SolidColor(palette::kBackdrop.WithAlpha(0.6f)).Stretch().Hidden().Bind(counter.backdrop),
        SafeRoot(Element("Place")
                     .At(anchor::kTop, {0, -belowTop})
                     .Scale(kScale)
                     .Add(Element("root").Bind(counter.root).Add(Bar(counter), icon))));
  });
}

}  // namespace boltara
