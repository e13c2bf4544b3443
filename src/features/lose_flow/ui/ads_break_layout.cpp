#include "features/lose_flow/ui/ads_break_provider.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"
#include "ui/views/page.h"

namespace boltara {

void AdsBreakProvider::Build(AdsBreakProvider& provider) {
  const Element notice =
      Column({.gap = 48},
             Glow(Picture("icon/ad", {.height = 300}).Bob(),
                  {.size = 700, .color = palette::Bright(Tone::Blue)}),
             Spacer(40), Title("Ad Break", {.size = 120}), Label("We'll be right back!"));
  Mount(AddCanvas(provider.GetNode(), "AdsBreakCanvas", sort_order::kAdvertisement - 1),
        Overlay(Gradient(palette::kIndigo, palette::kBackdrop).Stretch().BlockTouches(),
                FitToScreen(notice))
            .Name("AdsBreak")
            .With<Page>()
            .Hidden()
            .Bind(provider.view));
}

}  // namespace boltara
