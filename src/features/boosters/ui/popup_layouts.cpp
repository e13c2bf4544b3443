/*
 * Builds the widget trees of the two purchase popups and of the popup for an unlocked booster.
 * Each builder binds the texts, icons and buttons to the popup's fields, which the popup's own
 * methods use without a null check, so a part dropped here must be dropped there too. The purchase
 * popups also get a coin counter.
 */
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/boosters/booster_extension.h"
#include "features/boosters/ui/booster_layouts.h"
#include "features/boosters/ui/popup_booster_unlocked.h"
#include "features/boosters/ui/purchase_popups.h"
#include "features/coins/ui/coin_counter.h"
#include "ui/buttons/coin_or_ad.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

constexpr float kOfferSize = 360;

// Over the backdrop, so that the player sees what there is to spend.
void MountBalance(Popup& popup) { Mount(popup.GetNode(), CornerCoinCounter()); }

}  // namespace

// The title, amount, icon and description here are placeholders: PopupBooster::StartEnter writes
// over them, since one popup serves different booster types.
void BuildPopupBooster(PopupBooster& popup) {
  const Element amount = Title("", {.size = 110, .outline = palette::Dark(Tone::Green)})
                             .MaxWidth(300)
                             .At(anchor::kBottomRight, {20, 50})
                             .Bind(popup.txtBoosterAmount);
  Dialog(popup, {.title = "Booster", .close = ClosesPopup(), .titleField = &popup.txtTitle},
         Spacer(10),
         Glow(Stack(Vec2(kOfferSize), Icon({}, kOfferSize).Bob().Bind(popup.imgIcon), amount)),
         Body("").Bind(popup.txtBoosterDesc),
         CoinOrAd(CoinButton(FIELD(popup.btnCoin)).Bind(popup.txtCoinPrice),
                  AdButton(FIELD(popup.btnAds))));
  MountBalance(popup);
}

// This popup sells a single type, so its texts and icon are fixed here from the config. Only the
// price is left to OnAwake.
void BuildPopupAddBox(PopupAddBox& popup) {
  const BoosterConfig& config = BoosterExtension::GetConfig(eBoosterType::AddBox);
  Dialog(popup, {.title = config.boosterName, .close = ClosesPopup()}, Spacer(10),
         Glow(Icon(config.sprIcon, kOfferSize).Bob()), Body(config.boosterDescription),
         CoinOrAd(CoinButton(FIELD(popup.btnCoin)).Bind(popup.txtPrice),
                  AdButton(FIELD(popup.btnAds))));
  MountBalance(popup);
}

void BuildPopupBoosterUnlocked(PopupBoosterUnlocked& popup) {
  // The scale is on a wrapper, so it still holds when StartEnter sets the icon to its sprite's
  // native size.
  const Element picture = Stack(
      Vec2(620), Element().Scale(1.4f).Add(Icon({}, kOfferSize).Bob().Sway().Bind(popup.imgIcon)));
  // The second argument of PopIn grows down the column, 0.1, 0.2, then 0.25, to bring the parts in
  // one after another.
  Showcase(
      popup,
      FitToScreen(Column(
          {.gap = 44}, PopIn(Ribbon("New Booster!", Tone::Orange, 200)), Spacer(20),
          PopIn(Glow(picture, {.size = 1000}), 0.1f),
          PopIn(Title("", {.size = 124, .color = palette::kGold}).Bind(popup.txtTitle), 0.2f),
          PopIn(Label("", {.size = 54, .wrap = true}).Width(820).Bind(popup.txtBoosterDesc), 0.25f),
          Spacer(30),
          Gleaming(Button(FIELD(popup.btnClaim), "Claim", {.width = 520, .height = 190})))));
}

}  // namespace boltara
