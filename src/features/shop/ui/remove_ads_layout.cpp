/*
 * Lays out the offer to remove advertisements as a popup and as a shop card. Both sell the same
 * SKU and share the list of promises, but they differ in who reports the purchase.
 */
#include "features/ads/disable_on_remove_ads.h"
#include "features/shop/catalogue.h"
#include "features/shop/ui/pack_cards.h"
#include "features/shop/ui/remove_ads.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr const char* kSku = "remove_ads";

Element Promise(std::string text, float size) {
  return Row({.gap = 18}, Icon("icon/check", size * 1.3f),
             Body(std::move(text), {.size = size, .align = TextAlign::Left, .wrap = false}));
}

Element Promises(float size) {
  // The gap grows with the text: 11.5 at the popup's size of 46, and 10 at the card's 40.
  return Column({.gap = size / 4, .align = ChildAlignment::MiddleLeft},
                Promise("No ads between levels", size), Promise("No banners", size),
                Promise("Reward ads stay optional", size));
}

}  // namespace

void PopupRemoveAds::Build(PopupRemoveAds& popup) {
  // Uses PriceButton because PopupIapPack already reports the click and the outcome; ProductButton
  // would add a second set of records.
  Dialog(popup, {.title = "Remove Ads", .close = ClosesPopup(), .ribbon = Tone::Red},
         Glow(Picture("icon/no_ads", {.height = 380}).Pulse(0.04f)), Promises(46),
         PriceButton({.width = 520}).Set<IapPackBase>([&popup](IapPackBase& pack) {
           // Comes first, since SetIapConfig passes the product on to the pack that Init stores.
           popup.Init(pack);
           popup.SetIapConfig(CatalogueEntry(kSku));
         }));
}

Element RemoveAdsHomeButton() {
  return MedallionButton(ButtonOf<ButtonOpenRemoveAds>("btnRemoveAds"), "icon/no_ads", "No Ads");
}

Element RemoveAdsCard() {
  return OfferCard({.title = "Remove Ads", .picture = "icon/no_ads", .tone = Tone::Red},
                   Promises(40), ProductButton(kSku))
      .With<DisableOnRemoveAds>();
}

}  // namespace boltara
