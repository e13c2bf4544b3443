
/*
 * Lays out the offer to go on after the holes have run out. It holds two offers, a box and a
 * broom, a panel of what would be lost, the buttons for coins and advertisement, and bundles
 * below. Each part is bound to a field of the popup, so that the popup can show or hide it on its
 * own.
 */
#include "contracts/slot_names.h"
#include "engine/text/text.h"
#include "features/coins/ui/coin_counter.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "framework/slots/slots.h"
#include "ui/buttons/coin_or_ad.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

constexpr float kOfferPicture = 380;
constexpr float kWarningIcon = 120;

// The picture makes way for what the player would lose; the words stay, to say what the coins or
// the advertisement buy.
Element Offer(PopupOfferRevive& popup, Sprite picture, std::string words) {
  // This runs once for each offer, so offerPictures is bound to both pictures.
  return Column({.gap = 40},
                Glow(Picture(std::move(picture), {.height = kOfferPicture}).Bob())
                    .Bind(popup.offerPictures),
                Body(std::move(words)))
      .FillWidth();
}

// Each running event's row tells what it would lose.
Element LossPanel() {
  return Well(
             {.gap = 24},
             Row({.gap = 24}, Icon("icon/warning", kWarningIcon),
                 Body("You will lose your event progress!", {.align = TextAlign::Left}).FillWidth())
                 .FillWidth(),
             Row({.gap = 48}).Do([](Node& row) { Slots::Fill(kEventLossSlot, row); }))
      .FillWidth();
}

}  // namespace

void BuildOfferRevive(PopupOfferRevive& popup) {
  // The slot's content goes under the dialog in a stack of its own size, so it does not stretch
  // the panel.
  const Element bundles = Stack({960, 440})
                              .Do([](Node& node) { Slots::Fill(kReviveOffersSlot, node); })
                              .Bind(popup.groupBundles);
  // The headroom keeps the panel clear of the coin counter that is mounted at the end. Box and
  // broom have a group each inside groupOffer, so one can be chosen or both put away together.
  Dialog(
      popup,
      {.title = "Out of holes!",
       .close = FIELD(popup.btnX),
       .below = bundles,
       .headroom = kCornerCoinCounterRoom},
      Column({},
             Offer(popup, "booster/add_box", "Add a box and keep playing!").Bind(popup.groupBox),
             Offer(popup, "booster/broom", "Clear the holes and play on!").Bind(popup.groupVacuum))
          .FillWidth()
          .Bind(popup.groupOffer),
      LossPanel().Bind(popup.concaveLoseLiveOps),
      CoinOrAd(CoinButton(FIELD(popup.btnCoin)).Bind(popup.txtPrice),
               AdButton(FIELD(popup.btnAds))));
  Mount(popup.GetNode(), CornerCoinCounter());
}

}  // namespace boltara
