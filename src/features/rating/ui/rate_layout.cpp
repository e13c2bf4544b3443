/*
 * Lays out the three rating popups and binds their parts to the members their handlers use. The
 * first two share StarRow, as a control in step one and as a mere display of the given stars in
 * step two.
 */
#include "engine/canvas/text_field.h"
#include "features/rating/ui/rate_popups.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

Element StarRow(std::vector<Ref<StarRateItem>>& stars, float size, bool takesTouches) {
  const auto look = [=](StarRateItem& star) {
    // The full star lies on top of the empty one and is bound as the light, so hiding it uncovers
    // the empty star.
    Element empty = Icon("icon/star_empty", size).Add(Icon("icon/star", size).Bind(star.light));
    return takesTouches ? empty.BlockTouches() : empty;
  };
  const auto star = [&](int i) {
    // Stars are bound from left to right, so index 0 is the first star; the popups number and
    // light them by that index.
    return Widget<StarRateItem>("Star" + std::to_string(i + 1), look).Bind(stars);
  };
  return Well({.gap = 8, .padding = Padding::Sides(16, 28), .direction = kAxisX},
              Repeat(StarRateItem::kMostStars, star))
      .FillWidth();
}

}  // namespace

void BuildRateStep1(PopupRateStep1& popup) {
  Dialog(popup, {.title = "Rate us", .close = FIELD(popup.btnClose), .gap = 32},
         Glow(Picture("rating/happy_star", {.height = 380}).Sway()),
         Body("Are you enjoying Boltara 3D?", {.size = 50}), StarRow(popup.Stars, 140, true),
         Caption("Tap a star to rate it."));
}

void BuildRateStep2(PopupRateStep2& popup) {
  Dialog(popup, {.title = "Tell us more", .close = FIELD(popup.btnClose), .gap = 32},
         StarRow(popup.Stars, 120, false), Body("What could we do better?"),
         InputBox("inputField", "Write here...", {.characterLimit = 140, .lines = 6})
             .Bind(popup.inputField),
         Button(FIELD(popup.btnSubmit), "Submit", {.width = 480}));
}

void BuildRateStep3(PopupRateStep3& popup) {
  // A tap outside is a second way out beside the Continue button, as this dialog is given no close
  // button.
  popup.isBackDropClickedExitPopup = true;
  Dialog(popup, {.title = "Thank you!"}, Glow(Icon("icon/heart", 340).Pulse()),
         Body("Thanks for playing,<br>and for rating us."),
         Button(ClosesPopup(), "Continue", {.width = 480}));
}

}  // namespace boltara
