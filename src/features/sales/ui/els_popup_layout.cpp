/*
 * Lays out the endless sale popup: a winding path of slots joined by arrows, the cards' parent,
 * the view for a finished sale and a progress bar. It also makes the home button, which carries
 * the same timer. The path points used for the drawing are handed to the popup, which moves its
 * cards along them.
 */
#include "engine/canvas/slider.h"
#include "features/sales/ui/els_popup_main.h"
#include "features/sales/ui/sale_widgets.h"
#include "ui/theme/theme.h"
#include "ui/widgets/chest_progress.h"

namespace boltara {
namespace {

// The distance between the centres of neighbouring cards: 372 + 80 = 452 across and 390 + 76 = 466
// down. That makes the path 824 wide and 1322 high.
constexpr Vec2 kPitch = ELS_Pack_View::kSize + Vec2(80, 76);
constexpr Vec2 kPathSize{kPitch.x + ELS_Pack_View::kSize.x, 2 * kPitch.y + ELS_Pack_View::kSize.y};
constexpr float kArrowSize = 76;

// Two to a row, winding downwards, and then a point off the side of the screen.
std::vector<Vec2> PathPoints() {
  // The columns stand at -226 and 226 and the rows at 466, 0 and -466. The last point, at x =
  // 1130, is no slot: it is where a new card waits before it slides in.
  const float x = kPitch.x / 2, y = kPitch.y;
  return {{-x, y}, {x, y}, {x, 0}, {-x, 0}, {-x, -y}, {x, -y}, {x + 2 * kPitch.x, -y}};
}

// Set halfway between two slots and turned along the way: 0 degrees from the first slot to the
// second, -90 from the second down to the third. Arrows are bound in path order, so index i in
// either list leads from slot i to slot i + 1.
Element Arrow(ELS_Popup_Main& popup, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  return Stack(Vec2(kArrowSize), Icon("icon/arrow", kArrowSize).Bind(popup._Arrows),
               Icon("icon/arrow_gold", kArrowSize).Bind(popup._ArrowsLight))
      .At(anchor::kCenter, from + way / 2.0f)
      .Rotate(glm::degrees(std::atan2(way.y, way.x)));
}

// Each side is 12 smaller than the card, so a card in its slot covers the hollow completely.
Element Hollow(Vec2 slot) {
  const Vec2 size = ELS_Pack_View::kSize - Vec2(24);
  return Rounded(palette::kSand.WithAlpha(0.45f)).Size(size.x, size.y).At(anchor::kCenter, slot);
}

Element AllClaimed() {
  return Panel({.gap = 40}, Glow(Picture("shop/treasure", {.height = 420}).Bob()),
               Title("All claimed!"), Body("Come back soon for more."))
      .Stretch(Padding::All(-8));
}

// The steps claimed, on the way to the treasure.
Element Progress(ChestProgress& chest) {
  constexpr float kInset = 7;
  const Element track =
      Plate("ui/progress_track")
          .Size(560, 56)
          .Add(Element("area")
                   .Stretch({.left = kInset, .right = kInset, .top = kInset, .bottom = kInset + 2})
                   .Add(Plate(Toned("progress_fill", Tone::Orange)).Name("fill").Stretch()),
               Label("", {.size = 38}).Stretch({.bottom = 4}).Bind(chest.txtProgress))
          .With<Slider>()
          .Finally([](Node& node) {
            // Found by name, so this must agree with the name given to the plate above.
            node.Get<Slider>()->fill = detail::FindInElement<Node>(node, "fill");
          })
          .Bind(chest.slider);
  return Row({.gap = 16}, track, Icon("shop/treasure", 72));
}

Element WithTimer(Element look) {
  // The timer is added to the node that holds the text, so any look that contains a Text can be
  // given one.
  return look.Set<Text>([](Text& time) { time.GetNode().Add<ELS_Timer>(); });
}

}  // namespace

void ELS_Popup_Main::Build(ELS_Popup_Main& popup) {
  popup.recyclePopup = true;
  // Needs a point for each of the kSlots slots and the waiting point at the end, which MovePacks
  // reads as the last element.
  popup._TransitionPoints = PathPoints();
  popup.packTemplate.emplace(
      "Step", [](Node& node) { Widget<ELS_Pack_View>("Step", ELS_Pack_View::Look).ApplyTo(node); });

  const std::vector<Vec2>& points = popup._TransitionPoints;
  const Elements arrows =
      Repeat(kSlots - 1, [&](int i) { return Arrow(popup, points[i], points[i + 1]); });
  Dialog(
      popup,
      {.close = ClosesPopup(),
       .frame = Tone::Purple,
       .width = kPathSize.x + kDialogMargins,
       .gap = 28,
       .titleField = &popup._TxtTitle},
      Row({}, Body("Each unlocks the next!", {.size = 40, .wrap = false}), WithTimer(TimerPill()))
          .FillWidth(),
      Stack(kPathSize, Repeat(kSlots, [&](int i) { return Hollow(points[i]); }), arrows,
            AllClaimed().Hidden().Bind(popup._OBFinish), Overlay().Bind(popup._PackParent)),
      Widget<ChestProgress>("ChestProgress", Progress).Bind(popup._ChestProgress));
}

Element EndlessSaleHomeButton() {
  return WithTimer(MedallionButton(ButtonOf<ELS_Button>("btnEndlessSale"), "shop/sale_tag"));
}

}  // namespace boltara
