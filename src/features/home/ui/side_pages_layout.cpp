/*
 * Builds the shop and daily pages on one shared frame, PatternedPage, which gives the content the
 * room between the top bar and the tab bar. The content itself comes from the slots named for each
 * page, so features add to a page without this code knowing them.
 */
#include "contracts/slot_names.h"
#include "features/home/ui/menu_layout.h"
#include "framework/slots/slots.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

// A page with a pattern of screws, and a band behind the top bar.
Element PatternedPage(const char* name, Rgba top, Rgba bottom, Element content) {
  // Goes into both the band's height and its offset; changing one alone would move the band's
  // lower edge.
  constexpr float kBehindNotch = 400;
  const Element band = Plate("home/top_band")
                           .Height(kTopBarHeight + kBehindNotch + 16)
                           .StretchX()
                           .Dock(anchor::kTop, {0, -kBehindNotch});
  return Element(name).Add(
      Wallpaper(top, bottom),
      SafeRoot(content.Stretch({.top = kTopBarHeight, .bottom = kTabBarHeight}), band));
}

Element ComingSoon() {
  // Only the calendar sways; the lock is its sibling in the stack and keeps still.
  const Element lockedCalendar = Stack({520, 440}, Icon("icon/calendar", 400).Sway(3, 3.6f),
                                       Icon("icon/lock", 210).At(anchor::kCenter, {150, -110}));
  return DialogBox({.title = "Daily Challenge", .frame = Tone::Purple, .width = 900, .gap = 28},
                   Glow(lockedCalendar), Title("Coming Soon"),
                   Body("A new puzzle every day, and a trophy for every month."));
}

}  // namespace

Element ShopPage() {
  return PatternedPage("ShopPage", Rgba::Hex(0x5a4fd6), Rgba::Hex(0x3a2f9e),
                       Element("Shop").Do([](Node& node) { Slots::Fill(kShopPageSlot, node); }));
}

// The locked panel and the slot's node are both built each time; no choice between them is made
// here.
Element DailyPage() {
  return PatternedPage("DailyPage", Rgba::Hex(0x6f86f5), Rgba::Hex(0xb58cf2),
                       Element("Daily").Add(ComingSoon().Name("LockPanel"),
                                            Element("Challenge").Stretch().Do([](Node& node) {
                                              Slots::Fill(kDailyPageSlot, node);
                                            })));
}

}  // namespace boltara
