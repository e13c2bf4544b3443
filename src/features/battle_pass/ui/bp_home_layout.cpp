#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_home.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::BattlePass {
namespace {

constexpr Vec2 kSize{184, 252};
constexpr float kKeySide = 150;
constexpr float kBarWidth = 164;
// The gift at the bar's end tells that the bar is the way to the next step's reward.
// It reaches the ring's edge and no further.
constexpr float kGiftSide = 60, kGiftInset = 10;

Element Look(BPUIButton& button) {
  return Tappable(
      BPUIButton::kName,
      Stack(
          kSize, Picture("ui/medallion").Dock(anchor::kTop),
          Stack(Vec2(kKeySide)).At(anchor::kTop, {0, -88}).Bind(button._KeyParent),
          ProgressBar({.tone = Tone::Purple, .width = kBarWidth, .height = 34})
              .Add(Icon("icon/gift", kGiftSide).At(anchor::kRight, {kGiftInset - kGiftSide / 2, 0}))
              .At(anchor::kBottom, {0, 74})
              .Bind(button._ProgressFill, "fill"),
          Pill("", 56).Width(172).Dock(anchor::kBottom).Bind(button.txtTime),
          HomeButtonCountBadge().Bind(button._IWTNoti),
          Stack(Vec2(kKeySide)).At(anchor::kCenter, {0, 30}).Bind(button._CurrencyParent)));
}

}  // namespace

Element BattlePassHomeButton() { return Widget<BPUIButton>(BPUIButton::kName, Look); }

}  // namespace boltara::BattlePass
