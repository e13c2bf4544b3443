
#include "contracts/slot_names.h"
#include "engine/text/text.h"
#include "features/coins/ui/coin_counter.h"
#include "features/level_flow/ui/popup_offer_revive.h"
#include "features/monetisation/diversity_layout.h"
#include "framework/slots/slots.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

Element Offer(Sprite picture, std::string words) {
  return Column({.gap = 40}, Glow(Picture(std::move(picture), {.height = 380}).Bob()),
                Body(std::move(words)))
      .FillWidth();
}

Element LossPanel() {
  return Well({.gap = 24}, Icon("icon/warning", 200), Body("You will lose your event progress!"),
              Row({}).Do([](Node& row) { Slots::Fill(kEventLossSlot, row); }))
      .FillWidth();
}

Element Choices(PopupOfferRevive& popup) {
  return Widget<ContainerButtonCoinAdsPositioner>("Choices", [&popup](auto& order) {
    return Row({.gap = 32}, AdButton(FIELD(popup.btnAds)).Bind(order.btnAds),
               CoinButton(FIELD(popup.btnCoin)).Bind(popup.txtPrice).Bind(order.btnCoin));
  });
}

}  // namespace

void BuildOfferRevive(PopupOfferRevive& popup) {
  const Element bundles = Stack({960, 400})
                              .Do([](Node& node) { Slots::Fill(kReviveOffersSlot, node); })
                              .Bind(popup.groupBundles);
  Dialog(popup, {.title = "Out of holes!", .close = FIELD(popup.btnX), .below = bundles},
         Column({}, Offer("booster/add_box", "Add a box and keep playing!").Bind(popup.groupBox),
                Offer("booster/broom", "Sweep the holes and keep playing!").Bind(popup.groupVacuum))
             .FillWidth()
             .Bind(popup.groupOffer),
         LossPanel().Bind(popup.concaveLoseLiveOps), Choices(popup));
  Mount(popup.GetNode(), SafeRoot(CoinCounter().At(anchor::kTopRight, {-195, -130})));
}

}  // namespace boltara
