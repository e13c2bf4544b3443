/*
 * Composes the shop from one set of shelves, used both by the popup and by the home screen's page.
 * Storefront puts the scrolling shelves under an awning; PopupShop adds a wall, a title bar and a
 * close button around it. Bundles also hands its cards to ABTestBundles, which later decides which
 * of them are shown. The popup and the page each carry their own tracking component, so the two
 * kinds of visit are told apart.
 */
#include "contracts/slot_names.h"
#include "features/coins/ui/coin_counter.h"
#include "features/shop/ui/pack_cards.h"
#include "features/shop/ui/remove_ads.h"
#include "features/shop/ui/shop.h"
#include "features/shop/ui/shop_switches.h"
#include "features/tracking/shop_view_tracking.h"
#include "framework/config/configs.h"
#include "framework/slots/slots.h"
#include "ui/navigation/navigation_scroll_rect.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr float kGap = 32;
constexpr float kAwningHeight = 150;
constexpr float kPopupBarHeight = 190;

Element Section(std::string title, Tone tone) {
  return Ribbon(std::move(title), tone, 116).MinSize(440, 0);
}

Element CoinPacks() {
  // Three cells of 304 and two gaps of 24 make 960, the width of an offer card, so the grid lines
  // up with the cards below it. Six packs fill two rows.
  return Grid({.columns = 3, .cell = {304, 484}, .gap = {24, kGap}},
              CoinPackCard("coin_pack_1", "shop/coins_few"),
              CoinPackCard("coin_pack_2", "shop/coins_pile"),
              CoinPackCard("coin_pack_3", "shop/coins_heap", "POPULAR"),
              CoinPackCard("coin_pack_4", "shop/sack"), CoinPackCard("coin_pack_5", "shop/chest"),
              CoinPackCard("coin_pack_6", "shop/treasure", "BEST VALUE"));
}

// The extra column gives the card two nodes, each with its own switch. DisableOnBundle turns the
// inner one on and off by level, while ABTestBundles works on the outer one. On a single node,
// whichever ran last would undo the other.
Element WithLives(Element card) { return Column({}, card.With<DisableOnBundle>()); }

Element Bundles(ABTestBundles& test) {
  test._TestBundle = Configs::Get<ScriptableInt>("test_bundle");
  const auto card = [](const char* sku, const char* picture, Tone tone, const char* tag = "") {
    return BundleCard(sku, {.picture = picture, .tone = tone, .tag = tag});
  };
  // Bind stores each card's node in the field that ABTestBundles switches: two plain bundles, two
  // on trial, and the beginner and special ones by themselves. The special bundle starts hidden,
  // because ABTestBundles never touches it under variant 0.
  return Column(
      {.gap = kGap},
      card("bundle_beginner", "shop/toolbox_green", Tone::Blue).Bind(test._BeginBundleObject),
      card("bundle_special", "shop/gift", Tone::Orange).Hidden().Bind(test._SpecialBundleObject),
      card("bundle_builder", "shop/toolbox_red", Tone::Purple, "POPULAR").Bind(test._BundleObjects),
      WithLives(card("bundle_master", "shop/chest_royal", Tone::Orange)).Bind(test._BundleObjects),
      card("bundle_workshop", "shop/toolbox_blue", Tone::Purple).Bind(test._BundleObjects_Test),
      WithLives(card("bundle_legend", "shop/chest_royal", Tone::Orange))
          .Bind(test._BundleObjects_Test));
}

Element Shelves(float topPadding) {
  // The first column is empty until other features fill its slot with their offers.
  return ScrollList<NavigationScrollRect>(
      {.gap = kGap, .padding = {.top = topPadding, .bottom = 80}},
      Column({.gap = kGap}).Do([](Node& offers) { Slots::Fill(kShopOffersSlot, offers); }),
      Section("Coins", Tone::Orange), CoinPacks(), Section("Bundles", Tone::Purple),
      RemoveAdsCard(), Widget<ABTestBundles>("Bundles", Bundles),
      TextButton(ButtonOf<RestorePurchaseButton>("btnRestore"), "Restore purchases",
                 palette::kLavender)
          .With<DisableOnAndroid>());
}

// The shelves slide away under an awning.
Element Storefront() {
  constexpr float kHiddenEdge = 60;
  // The list starts 60 down, behind the awning, and its padding is 150 - 60 + 16 = 106. The first
  // shelf thus rests at 166, which is 16 below the awning's edge, and scrolled shelves are cut off
  // out of sight behind it.
  return Overlay(Shelves(kAwningHeight - kHiddenEdge + kGap / 2).Stretch({.top = kHiddenEdge}),
                 Plate("shop/awning").Height(kAwningHeight).Dock(anchor::kTop).StretchX());
}

Element Wall() { return Wallpaper(Rgba::Hex(0x5d55dc), Rgba::Hex(0x2f2486)); }

}  // namespace

void PopupShop::Build(PopupShop& popup) {
  // The counter does not open the shop, since the player is already in it.
  const Element bar =
      Stack({0, kPopupBarHeight},
            CoinCounter({.width = 300, .opensShop = false}).Dock(anchor::kLeft, {44, 0}),
            Title("Shop", {.size = 100}), CloseButton(ClosesPopup()).Dock(anchor::kRight, {40, 0}));
  // Mounted before the content and outside SafeRoot, so the wall lies behind everything and is not
  // held to that root's bounds.
  Mount(popup.GetNode(), Wall().BlockTouches().With<IapTracking_OpenShop_OnEnable>());
  Mount(popup.GetNode(), SafeRoot(Storefront().Stretch({.top = kPopupBarHeight}),
                                  Element(bar).Dock(anchor::kTop).StretchX()));
}

Element ShopPageContent() { return Storefront().With<IapTracking_OpenShop_TabSwith>(); }

}  // namespace boltara
