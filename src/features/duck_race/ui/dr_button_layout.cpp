/*
 * Lays out the home button and binds its parts to the fields of DR_Button, whose code then shows,
 * hides and fills them.
 */
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/duck_race/ui/dr_button.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/theme/theme.h"

namespace boltara::DuckRace {
namespace {

constexpr Vec2 kSize{184, 252};
constexpr float kIconSide = 132;
// The three banners and the progress bar share this place and would cover one another, so they
// start hidden and UpdateBanners shows one at most.
constexpr Vec2 kBannerPlace{0, 74};
// Centred in the button's width of 184, the bar leaves 10 on either side. The flag's centre lies
// 20 inside the bar's right end and half its width is 30, so it stands out by those 10.
constexpr float kBarWidth = 164;
// The flag at the bar's end tells that the bar is the way to the finish, as in the race's popup.
// It reaches the ring's edge and no further.
constexpr float kFlagSide = 60, kFlagInset = 10;

Element Banner(std::string text, Tone tone) {
  return Tag(std::move(text), tone, 50).At(anchor::kBottom, kBannerPlace).Hidden();
}

// The bar is bound twice: its part named "fill" as the progress, and the whole as _BannerTime, the
// banner of a race under way. Both the medallion and the icon go into greyIms, so they turn grey
// together.
Element Look(DR_Button& button) {
  return Tappable(
      "btnDuckRace",
      Stack(
          kSize,
          Picture("ui/medallion").Dock(anchor::kTop).With<GreyscaleImage>().Bind(button.greyIms),
          Icon("duck_race/icon", kIconSide)
              .At(anchor::kTop, {0, -86})
              .With<GreyscaleImage>()
              .Bind(button.greyIms),
          ProgressBar({.tone = Tone::Blue, .width = kBarWidth, .height = 34})
              .Add(Icon("duck_race/finish_flag", kFlagSide)
                       .At(anchor::kRight, {kFlagInset - kFlagSide / 2, 0}))
              .At(anchor::kBottom, kBannerPlace)
              .Hidden()
              .Bind(button._ProgressFill, "fill")
              .Bind(button._BannerTime),
          Banner("Start", Tone::Green).Bind(button._BannerStart),
          Banner("Claim!", Tone::Orange).Bind(button._BannerOpen),
          Banner("Race over", Tone::Red).Bind(button._BannerFinished),
          Pill("", 56).Width(172).Dock(anchor::kBottom).Bind(button.txtTime),
          RedDot().At(anchor::kTopRight, {-30, -26}).Hidden().Bind(button._Notice),
          Icon("icon/warning", 64)
              .At(anchor::kTopRight, {-30, -30})
              .Hidden()
              .Bind(button._NoticeWarning),
          CurrencyPop("duck_race/icon").At(anchor::kCenter, {0, 30}).Bind(button.iconAttraction)));
}

}  // namespace

Element DuckRaceHomeButton() { return Widget<DR_Button>("btnDuckRace", Look); }

}  // namespace boltara::DuckRace
