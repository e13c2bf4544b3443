/*
 * Builds the cover shown before an advertisement, a full-screen page on a canvas of its own, and
 * binds it as the provider's view.
 */
#include "features/lose_flow/ui/ads_break_provider.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"
#include "ui/views/page.h"
#include "ui/widgets/animate_text.h"

namespace boltara {

void AdsBreakProvider::Build(AdsBreakProvider& provider) {
  const Element notice = Column({.gap = 48},
                                Glow(Picture("icon/ad", {.height = 300}).Bob(),
                                     {.size = 800, .color = palette::Bright(Tone::Blue)}),
                                Spacer(40), Title("Ad Break", {.size = 120}),
                                Label("", {.size = 54, .align = TextAlign::Left})
                                    .Size(560, 80)
                                    .With<AnimateText>("We'll be right back", "...."));
  // One step below kAdvertisement keeps the cover under whatever is drawn at that order. It starts
  // hidden until ShowPopup opens it, and its wallpaper blocks touches meant for the game behind.
  Mount(AddCanvas(provider.GetNode(), "AdsBreakCanvas", sort_order::kAdvertisement - 1),
        Overlay(Wallpaper(Rgba::Hex(0x5a4fd6), Rgba::Hex(0x2b1d7c)).BlockTouches(),
                FitToScreen(notice))
            .Name("AdsBreak")
            .With<Page>()
            .Hidden()
            .Bind(provider.view));
}

}  // namespace boltara
