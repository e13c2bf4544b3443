/*
 * Lays out the starter pack in three forms: the popup, the home button and the carousel card. The
 * builders bind widgets to the public fields of the popup and the bundle, which fill them later
 * from the current tier. No reward, price or time is fixed here.
 */
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "features/sales/ui/bundles_scroll_hz.h"
#include "features/sales/ui/sale_widgets.h"
#include "features/sales/ui/starter_pack_views.h"
#include "features/shop/ui/iap_track_bundle_parasite.h"
#include "features/shop/ui/pack_cards.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

// The widgets are made before the tier is known, so this is also the most rewards a tier can show.
constexpr int kMostRewards = 5;
// The card's countdown keeps its words over the least size where a screen shrinks the card, as
// the revive offer does on a short one.
constexpr float kCardTimerHeight = 60, kCardTimerWidth = 210;

// SaleTimer writes to the Text beside it, so the timer goes on the Text's own node and not on the
// pill or button around it.
Element WithTimer(Element look) {
  return look.Set<Text>([](Text& time) { time.GetNode().Add<StarterPackTimer>(); });
}

// All the widgets are bound to one list, which ShowRewards later walks by index.
Elements RewardWidgets(RewardViews& views, float size) {
  return Repeat(kMostRewards, [&](int) { return RewardWidget(size).Bind(views); });
}

Element Present(Sprite picture) { return Glow(Picture(std::move(picture), {.height = 400}).Bob()); }

}  // namespace

void StarterPack_Popup_Main::Build(StarterPack_Popup_Main& popup) {
  // Both pictures are built; StartEnter then shows one of them, by whether the tier is premium.
  Dialog(popup, {.title = "Starter Pack", .close = ClosesPopup(), .frame = Tone::Purple, .gap = 32},
         Present("shop/gift_starter").Bind(popup._DecorNormals),
         Present("shop/gift_premium")
             .Add(Tag("PREMIUM", Tone::Purple, 76).At(anchor::kBottom, {0, 20}))
             .Bind(popup._DecorPremiums),
         Body("A one-time offer for you!"),
         Well({.gap = 4, .padding = Padding::Sides(12, 28), .direction = kAxisX},
              RewardWidgets(popup._RewardRds, 148))
             .FillWidth(),
         WithTimer(TimerPill("", 320)),
         PriceButton({.width = 520}).Set<IapPackBase>([&popup](IapPackBase& pack) {
           // The popup needs the button's pack before it first enters, since StartEnter sets the
           // tier's product.
           popup.Init(pack);
         }));
}

Element StarterPackHomeButton() {
  return WithTimer(
      MedallionButton(ButtonOf<StarterPack_Button>("btnStarterPack"), "shop/gift_starter"));
}

// The bundle receives the price button's pack and the carousel here, and reloads that carousel
// after a purchase. The button's parasite gets the offer's fixed id, while the product sold
// follows the tier.
Element StarterPackCard(IBundleScroll& carousel) {
  return Widget<StarterPackBundle>("StarterPack", [&carousel](StarterPackBundle& bundle) {
    return OfferCard(
               {.title = "Starter Pack", .picture = "shop/gift_starter", .tone = Tone::Purple},
               CardRewards(RewardWidgets(bundle._RewardRds, kCardRewardSize)),
               PriceButton(kCardButton).With<IapTrack_BundleParasite>(StarterPackConst::Id))
        .Add(WithTimer(Pill("", kCardTimerHeight).Width(kCardTimerWidth))
                 .At(anchor::kTopLeft, {168, -222}))
        .Set<IapPackBase>([&](IapPackBase& pack) { bundle.Init(pack, carousel); });
  });
}

}  // namespace boltara
