/*
 * Builds the home button as a tree of elements and binds its nodes to the fields of
 * PinataParty_Button, through which the button's own code then changes them. The pinata icons, the
 * bar and the three banners start hidden and stay so until that code picks among them. The icons
 * share one place, and the bar and banners nearly share another, so two of a kind shown at once
 * would be drawn over each other.
 */
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/pinata_party/ui/pinata_character.h"
#include "features/pinata_party/ui/pp_button.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/theme/theme.h"

namespace boltara::PinataParty {
namespace {

constexpr Vec2 kSize{184, 252};
constexpr float kIconSide = 140;
constexpr Vec2 kIconPlace{0, -84};
constexpr Vec2 kBannerPlace{0, 78};
constexpr float kBannerHeight = 58;
constexpr float kBarWidth = 150;
// The candy at the bar's start tells what the bar counts, as in the event's popup. The bar sits a
// little right of the middle, so that the candy stays inside the button.
constexpr float kCandySide = 60, kCandyInset = 14;
// With the shift of 8 the bar spans 25 to 175 of the button's 184, and the candy, which overhangs
// its left end by 14, starts at 11.
constexpr Vec2 kBarPlace{8, 74};

Element Banner(std::string text, Tone tone) {
  return Tag(std::move(text), tone, kBannerHeight).At(anchor::kBottom, kBannerPlace).Hidden();
}

Element Look(PinataParty_Button& button, int pinatas) {
  Elements icons;
  for (int i = 0; i < pinatas; ++i) {
    // Icons are bound in loop order, so entry i of _Pinatas is the icon PinataIcon(i).
    icons.push_back(Icon(PinataIcon(i), kIconSide)
                        .At(anchor::kTop, kIconPlace)
                        .Hidden()
                        .With<GreyscaleImage>()
                        .Bind(button.greyIms)
                        .Bind(button._Pinatas));
  }
  // The bar is bound twice, its inner fill as _ProgressFill and the whole as _BannerTime, so
  // hiding that banner hides the bar and its candy.
  return Tappable(
      "btnPinataParty",
      Stack(kSize,
            Picture("ui/medallion").Dock(anchor::kTop).With<GreyscaleImage>().Bind(button.greyIms),
            icons,
            ProgressBar({.tone = Tone::Orange, .width = kBarWidth, .height = 34})
                .Add(Icon("pinata_party/candy", kCandySide)
                         .At(anchor::kLeft, {kCandySide / 2 - kCandyInset, 0}))
                .At(anchor::kBottom, kBarPlace)
                .Hidden()
                .Bind(button._ProgressFill, "fill")
                .Bind(button._BannerTime),
            Banner("Start", Tone::Green).Bind(button._BannerStart),
            Banner("Smash!", Tone::Orange).Bind(button._BannerOpen),
            Banner("Finished", Tone::Red).Bind(button._BannerFinished),
            Pill("", 56).Width(172).Dock(anchor::kBottom).Bind(button.txtTime),
            Badge("0")
                .At(anchor::kTopRight, {-24, -20})
                .Hidden()
                .Bind(button._Notice)
                .Bind(button._TxtNotice),
            CurrencyPop("pinata_party/candy")
                .At(anchor::kCenter, {0, 30})
                .Bind(button.iconAttraction)));
}

}  // namespace

Element PinataPartyHomeButton(int pinatas) {
  // The count is captured by value, so the builder does not depend on this call's argument still
  // being there.
  return Widget<PinataParty_Button>(
      "btnPinataParty", [pinatas](PinataParty_Button& button) { return Look(button, pinatas); });
}

}  // namespace boltara::PinataParty
