/*
 * Builds the row of holes and the holding box as elements, registers each as its service and binds
 * the nodes that their code later moves, hides or writes to.
 */
#include "board/row/row_layout.h"

#include "board/boxes/box_layout.h"
#include "board/boxes/horizontal_grid.h"
#include "board/row/awesome_box.h"
#include "board/row/holes_temp.h"
#include "engine/text/text.h"
#include "ui/theme/indicators.h"
#include "ui/theme/pictures.h"

namespace boltara {
namespace {

constexpr int kOpenHoles = 4;
constexpr float kHoleSpacing = 120;
constexpr Vec2 kTrayMargin{36, 132};

}  // namespace

Element TemporaryRow() {
  return Widget<HolesTemp>("HolesTemp", [](HolesTemp& row) {
    Services::Set<IHolesTempService>(row);
    // Holes 0 to 3 show; hole 4 is built hidden, ready to be opened in play.
    const auto hole = [](int i) { return HoleElement(DovezState::Temp).Hidden(i >= kOpenHoles); };
    // Sized for the open holes alone: 4 * 120 + 36 = 516 wide.
    return Plate("board/row")
        .Size(kOpenHoles * kHoleSpacing + kTrayMargin.x, kTrayMargin.y)
        .BlockTouches()
        .Add(Element("Holes")
                 .Add(Repeat(HolesTemp::MAX_HOLE, hole))
                 .Do([](Node& node) { node.Add<HorizontalGrid>(kHoleSpacing).RepositionNow(); })
                 .Bind(row.horizontalGrid));
  });
}

Element HoldingBox() {
  return Widget<AwesomeBox>("AwesomeBox", [](AwesomeBox& box) {
    Services::Set<IAwesomeBoxService>(box);
    // The picture sits inside an element of its own because its local position is animated: 0 is
    // the resting place, which the caller sets on the outer element.
    return Element().Add(Picture("board/holding_box")
                             .BlockTouches()
                             .Bind(box.boxContainer)
                             .Add(DovezSeat().At(anchor::kCenter, {0, 6}).Bind(box.rootDovez),
                                  Badge("", Tone::Blue)
                                      .At(anchor::kTopLeft, {18, -18})
                                      .Bind(box.badge)
                                      .Bind(box.txtCount)));
  });
}

}  // namespace boltara
