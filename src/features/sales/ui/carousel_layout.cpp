/*
 * Builds the node tree of the offer carousel and fills the references that BundlesScrollHZ works
 * with. The offers are created under the single parent, and the component later moves them into
 * the pager when several run.
 */
#include "contracts/slot_names.h"
#include "features/sales/ui/bundles_scroll_hz.h"
#include "features/sales/ui/carousel_pager.h"
#include "features/sales/ui/starter_pack_views.h"
#include "features/shop/ui/pack_cards.h"
#include "framework/slots/slots.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

// Matches the three offers built in Offers; a further offer would have a page without a marker
// unless this grows too.
constexpr int kMostPages = 3;

// Each call adds one marker to _pageMap and its gold disc to pageLights, so the same index in both
// lists means the same page.
Element Marker(BundlesScrollHZ& carousel) {
  return Disc(palette::kLavender.WithAlpha(0.45f), 24)
      .Add(Disc(palette::kGold, 26).Bind(carousel.pageLights))
      .Bind(carousel._pageMap);
}

Element Pager(BundlesScrollHZ& carousel) {
  return Overlay().Do([&carousel](Node& node) {
    carousel.pager = node.Add<CarouselPager>();
    carousel._ParentMultiBundle = carousel.pager->BuildContent(kAxisX);
  });
}

// The offers start hidden, and ShowRunningOffers reveals those that are running.
Element Offers(BundlesScrollHZ& carousel) {
  const Element keepUp = BundleCard("keep_up_offer", {.picture = "shop/sack", .tone = Tone::Blue});
  return Stack(kOfferCardSize, Overlay(keepUp).Hidden().Bind(carousel._OBKeepOffer),
               Overlay(StarterPackCard(carousel)).Hidden().Bind(carousel._OBStarterPack),
               Overlay()
                   .Do([](Node& node) { Slots::Fill(kBattlePassOfferSlot, node); })
                   .Hidden()
                   .Bind(carousel._OBBattlePassOffer));
}

}  // namespace

Element OfferCarousel() {
  return Widget<BundlesScrollHZ>("Carousel", [](BundlesScrollHZ& carousel) {
    const Element markers =
        Row({.gap = 16}, Repeat(kMostPages, [&](int) { return Marker(carousel); }));
    return Column(
        {.gap = 0}, Offers(carousel).Bind(carousel._ParentBundle),
        Stack(kOfferCardSize, Pager(carousel), Element(markers).At(anchor::kBottom, {0, -26}))
            .Bind(carousel._OBMultiBundle));
  });
}

}  // namespace boltara
