/*
 * Builds the home screen's win streak button as one tappable stack of pictures and hands its parts
 * to the WTK_Button that drives them. The bindings in Look fill the fields that the button updates
 * later, so the texts start empty and the streak bubble starts hidden. The medallion and the icon
 * both bind to greyIms, so they can be greyed together.
 */
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/win_streak/ui/wtk_button.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::WinStreak {
namespace {

constexpr Vec2 kSize{184, 264};
constexpr float kIconSide = 128;
// Tall enough for its count to be read, between the icon and the timer.
constexpr Vec2 kBarSize{164, 54};
// Measured to the bar's centre: 54 high, it spans 59 to 113 above the bottom edge, just clear of
// the 56 high timer.
constexpr float kBarPlace = 86;
// The streak's bubble sits in the ring's top left corner, inside the column.
constexpr Vec2 kStreakSize{92, 72};
// Half the size, {46, -36}, lines the bubble's box up with the column's top left corner.
constexpr Vec2 kStreakPlace{kStreakSize.x / 2, -kStreakSize.y / 2};

Element Look(WTK_Button& button) {
  return Tappable(
      "btnWinStreak",
      Stack(
          kSize,
          Picture("ui/medallion").Dock(anchor::kTop).With<GreyscaleImage>().Bind(button.greyIms),
          Icon("win_streak/icon", kIconSide)
              .At(anchor::kTop, {0, -88})
              .With<GreyscaleImage>()
              .Bind(button.greyIms),
          ProgressBar({.tone = Tone::Orange, .width = kBarSize.x, .height = kBarSize.y})
              .At(anchor::kBottom, {0, kBarPlace})
              .Bind(button._ProgressFill, "fill")
              .Set<Text>([&button](Text& text) { button._TxtProgress = text; })
              .Bind(button._ProgressBar),
          Pill("", 56).Width(172).Dock(anchor::kBottom).Bind(button.txtTime),
          Stack(kStreakSize, Picture("win_streak/bubble", {.width = kStreakSize.x}),
                Number("", {.size = 40}).At(anchor::kCenter, {0, 7}))
              .With<ImageWithTextTMP>()
              .At(anchor::kTopLeft, kStreakPlace)
              .Hidden()
              .Bind(button._IWTStreakVal),
          HomeButtonCountBadge().Bind(button._IWTNoti),
          CurrencyPop("win_streak/icon").At(anchor::kCenter, {0, 30}).Bind(button.iconAttraction)));
}

}  // namespace

Element WinStreakHomeButton() { return Widget<WTK_Button>("btnWinStreak", Look); }

}  // namespace boltara::WinStreak
