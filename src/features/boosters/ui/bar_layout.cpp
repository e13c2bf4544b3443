/*
 * Lays out the strip of booster buttons and the hint for the hammer, and registers the bar as a
 * service. The layouts bind the nodes they create to the fields of BoosterBar and ButtonBooster,
 * whose code later fills and switches them. Each button carries its unlocked and its locked face
 * at the same time, and ButtonBooster::RefreshState shows one of them.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/enum_name.h"
#include "engine/text/text.h"
#include "features/boosters/ui/booster_bar.h"
#include "features/boosters/ui/booster_layouts.h"
#include "features/boosters/ui/button_booster.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

// As they unlock.
constexpr eBoosterType kBarOrder[] = {eBoosterType::Drill, eBoosterType::Broom,
                                      eBoosterType::Hammer, eBoosterType::Magnet};
// Follows from the list above, so a type added there gets its button and the row stays centred.
constexpr int kButtonCount = std::size(kBarOrder);
constexpr float kButtonSpacing = 248;
constexpr Vec2 kButtonSize{192, 196};
constexpr float kButtonCorners = 1.35f;
// Shared by the amount and the plus, which are never shown together.
constexpr Vec2 kBadgeOffset{-10, 26};

Element UnlockedFace(ButtonBooster& button) {
  // Icon and amount start blank: ButtonBooster::OnCreate sets the sprite and RefreshState the
  // number.
  return Plate("ui/square_cream", kButtonCorners)
      .Stretch()
      .Bind(button.containerUnlock)
      .Add(Icon({}, 152).At(anchor::kCenter, {0, 8}).Bind(button.imgBoosterIcon),
           Badge("")
               .At(anchor::kBottomRight, kBadgeOffset)
               .Bind(button.containerAmount)
               .Bind(button.txtAmount),
           Picture("ui/badge_green")
               .At(anchor::kBottomRight, kBadgeOffset)
               .Bind(button.containerPlus)
               .Add(Icon("icon/plus", 44)));
}

Element LockedFace(ButtonBooster& button) {
  return Plate("ui/square_grey", kButtonCorners)
      .Stretch()
      .Bind(button.containerLock)
      .Add(Icon("icon/lock", 104).At(anchor::kCenter, {0, 20}),
           Pill("", 58).At(anchor::kBottom, {0, 18}).Bind(button.txtLevelUnlock));
}

Element BoosterButton(eBoosterType type) {
  return Widget<ButtonBooster>("btn" + EnumName(type), [type](ButtonBooster& button) {
    // Has to be set before ButtonBooster::OnCreate, which looks up the icon and the unlock level
    // by it.
    button.boosterType = type;
    // The clear plate gives the button its touch area. It also carries the canvas group above both
    // faces, so one alpha dims all of the button.
    return SolidColor(palette::kClear)
        .Size(kButtonSize.x, kButtonSize.y)
        .BlockTouches()
        .Alpha(1)
        .Bind(button.canvasGroup)
        .Add(UnlockedFace(button), LockedFace(button));
  });
}

Element HammerHint() {
  return Row({.gap = 28}, Icon("booster/hammer", 170).Sway(14, 0.9f),
             Heading("Tap a part to break it!", {.size = 62}).MaxWidth(780));
}

Element Bar(BoosterBar& bar) {
  // The plate reaches under whatever lies below the safe area.
  constexpr float kUnderhang = 400;
  Services::Set(bar);
  const auto place = [&bar](int index) {
    // Centres the row on zero: with four buttons, index 0 lies at (0 - 1.5) * 248 = -372 and index
    // 3 at 372.
    const float x = (static_cast<float>(index) - (kButtonCount - 1) / 2.0f) * kButtonSpacing;
    // An extra node around each button, which BoosterBar::ShowButtons can scale without touching
    // the button's own scale.
    return Element("Place")
        .With<UIBoosterContainer>(kBarOrder[index])
        .At(anchor::kCenter, {x, 0})
        .Add(BoosterButton(kBarOrder[index]).Bind(bar.buttonBoosters));
  };
  return Overlay(Plate("ui/bottom_bar")
                     .Stretch({.left = -8, .right = -8, .bottom = -kUnderhang})
                     .BlockTouches(),
                 Element("Buttons").Add(Repeat(kButtonCount, place)).Bind(bar.containerBtnBoosters),
                 HammerHint().Hidden().Bind(bar.tutorialHammer));
}

}  // namespace

void BuildBoosterBar(Node& slot) { Mount(slot, Widget<BoosterBar>("BoosterBar", Bar)); }

}  // namespace boltara
