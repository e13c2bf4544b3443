
#include "contracts/slot_names.h"
#include "engine/text/text.h"
#include "features/coins/ui/coin_counter.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "framework/slots/slots.h"
#include "ui/buttons/coin_or_ad.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

Element Offer(Sprite picture, std::string words) {
  return Column({.gap = 40}, Glow(Picture(std::move(picture), {.height = 380}).Bob()),
                Body(std::move(words)))
      .FillWidth();
}

Element LossPanel() {
  return Well({.gap = 24}, Icon("icon/warning", 200), Body("You will lose<br>your event progress!"),
              Row({}).Do([](Node& row) { Slots::Fill(kEventLossSlot, row); }))
      .FillWidth();
}

}  // namespace

void BuildOfferRevive(PopupOfferRevive& popup) {
  const Element bundles = Stack({960, 440})
                              .Do([](Node& node) { Slots::Fill(kReviveOffersSlot, node); })
                              .Bind(popup.groupBundles);
  Dialog(popup,
         {.title = "Out of holes!",
          .close = FIELD(popup.btnX),
          .below = bundles,
          .headroom = kCornerCoinCounterRoom},
         Column({}, Offer("booster/add_box", "Add a box and keep playing!").Bind(popup.groupBox),
                Offer("booster/broom", "Clear the holes and play on!").Bind(popup.groupVacuum))
             .FillWidth()
             .Bind(popup.groupOffer),
         LossPanel().Bind(popup.concaveLoseLiveOps),
         CoinOrAd(CoinButton(FIELD(popup.btnCoin)).Bind(popup.txtPrice),
                  AdButton(FIELD(popup.btnAds))));
  Mount(popup.GetNode(), CornerCoinCounter());
}

}  // namespace boltara
