/*
 * Builds the lives counter as one tappable pill that holds its possible looks at the same time.
 * The pill's heart and label are bound to the bar, then copied and fitted with the widgets that
 * write the count and the times. LiveSystem_BarCurrency later only switches these nodes on and
 * off.
 */
#include "features/lives/ui/lives_counter.h"

#include "features/lives/ui/lives_widgets.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

// The pill's own heart and words become the looks of the count and of the countdown, and the other
// two looks are laid beside them.
void AddLooks(LiveSystem_BarCurrency& bar) {
  Node& heart = *bar.groupNormal;
  Node& pill = *heart.Parent();
  // The copy is taken before the count is mounted, or the infinite heart would carry a number too.
  bar.groupInfinity = heart.Clone(pill);
  bar.groupInfinity->Get<Image>()->SetSprite("icon/heart_infinite");
  Mount(heart, Number("", {.size = 48, .outline = palette::Dark(Tone::Red)})
                   .With<LiveSystem_TextLiveLeft>()
                   .Stretch({.left = 16, .right = 16, .bottom = 12}));

  Node& words = *bar.groupTime;
  bar.groupFull = Mount(pill, Overlay());
  // Both copies are made before the refill timer joins the original, so neither counts down to the
  // next life. This one keeps the pill's word "Full".
  bar.txtFull = words.Clone(*bar.groupFull);
  bar.txtUnlimited = words.Clone(*bar.groupFull);
  bar.txtUnlimited->Add<LiveSystem_TextTimerUnlimitedLeft>();
  words.Add<LiveSystem_TextTimerRefillLeft>();
}

Element Bar(LiveSystem_BarCurrency& bar, float width) {
  // AddLooks reads groupNormal and groupTime, so it has to come after both binds.
  return Column({}, Tappable(ButtonOf<LiveSystem_ButtonOpenPopupOffer>("btnLives"),
                             CounterPill("icon/heart", "Full", {.width = width, .showsPlus = true}))
                        .Bind(bar.groupNormal, "icon")
                        .Bind(bar.groupTime, "label")
                        .Finally([&bar](Node&) { AddLooks(bar); }));
}

}  // namespace

Element LivesCounter(float width) {
  return Widget<LiveSystem_BarCurrency>(
      "LivesCounter", [width](LiveSystem_BarCurrency& bar) { return Bar(bar, width); });
}

}  // namespace boltara
