/*
 * Runs the two popups that sell boosters, for coins or for a rewarded advertisement. PopupBooster
 * works out its price and amount at each entrance and keeps them in fields, so the purchase
 * charges what the text shows. Coins there buy a stock of boosters, while an advertisement closes
 * the popup and uses one booster at once. PopupAddBox treats both payments alike: it leaves the
 * screen, then calls the action it was given.
 */
#include "features/boosters/ui/purchase_popups.h"

#include <cmath>
#include "contracts/ads.h"
#include "contracts/coins.h"
#include "contracts/game_events.h"
#include "contracts/monetisation.h"
#include "engine/canvas/image.h"
#include "engine/core/enum_name.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/boosters/booster_extension.h"
#include "features/boosters/game_booster_collector.h"
#include "framework/events/event_bus.h"
#include "ui/buttons/v_button.h"

namespace boltara {

namespace {

constexpr const char* kAddBoxPlacement = "add_box";

bool IsAdvertisementOnOffer() { return ICanShowBtnAdsPopupAddBox::Service().CanShow(); }

}  // namespace

// With the default rounding mode a price of 25 at rate 0.5 gives 12.5 and so 12, while 35 gives
// 17.5 and so 18. The cap comes before the cast, because a float beyond the range of int has no
// defined conversion. A NaN fails the comparison and gives 0.
int BoosterCoinPrice(int price, float rate) {
  constexpr float kMostCoins = 1e9f;
  const float coins = std::nearbyint(static_cast<float>(price) * rate);
  return coins > 0 ? static_cast<int>(std::min(coins, kMostCoins)) : 0;
}

void PopupBooster::OnAwake() {
  btnAds->RegisterOnClick(*this, &PopupBooster::BuyWithAdvertisement);
  btnCoin->RegisterOnClick(*this, &PopupBooster::BuyWithCoins);
}

void PopupBooster::StartEnter() {
  Popup::StartEnter();
  const BoosterConfig& config = BoosterExtension::GetConfig(PopupData());
  txtTitle->SetText(config.boosterName);
  txtBoosterDesc->SetText(config.boosterDescription);
  imgIcon->SetSprite(config.sprIcon);

  const auto& terms = IBoosterPurchaseConfigProvider::Service();
  // At least one, so that a configured amount of zero or less cannot sell nothing.
  _earnAmount = std::max(1, terms.PurchaseAmount());
  _boosterCoinPrice = BoosterCoinPrice(config.BoosterPrice(), terms.PriceRate());
  txtBoosterAmount->SetText("+" + std::to_string(_earnAmount));
  txtCoinPrice->SetText(std::to_string(_boosterCoinPrice));
  btnAds->GetNode().SetActive(IsAdvertisementOnOffer());
}

void PopupBooster::BuyWithCoins() {
  IBoosterCollector* collector = IBoosterCollector::TryGet();
  const std::string placement = "purchase_booster_" + EnumName(PopupData());
  // The collector is tested first, so that no coins are taken when nobody could hand over the
  // boosters.
  if (!collector ||
      !ICoinService::Service().CheckCoinEnoughAndConsume(_boosterCoinPrice, placement))
    return;
  Run(collector->CollectBooster(PopupData(), _earnAmount, "purchase_by_coin", this));
  Close();
}

void PopupBooster::BuyWithAdvertisement() {
  IAdsService::Service().ShowRewarded("booster_" + ToLower(EnumName(PopupData())),
                                      WhileAlive(*this, [this] { RunDetached(ExitAndUse()); }));
}

Task<> PopupBooster::ExitAndUse() {
  // Held as a Ref across the exit, so that a service destroyed meanwhile reads as null and the use
  // is skipped.
  const Ref<IBoosterService> boosters = Services::TryGet<IBoosterService>();
  co_await Exit();
  if (boosters) co_await boosters->UseBooster(PopupData(), EBoosterUsePlacement::ads);
}

void PopupAddBox::OnAwake() {
  btnAds->RegisterOnClick(*this, &PopupAddBox::BuyWithAdvertisement);
  btnCoin->RegisterOnClick(*this, &PopupAddBox::BuyWithCoins);
  // Decided once, when the popup awakes; PopupBooster asks again at each entrance.
  btnAds->GetNode().SetActive(IsAdvertisementOnOffer());
  _price = std::max(0, BoosterExtension::GetConfig(eBoosterType::AddBox).BoosterPrice());
  txtPrice->SetText(std::to_string(_price));
  // A revive offered over this popup may open the very slot that it sells.
  EventBus<AddMoreBoxEvent>::Subscribe(*this, [this] {
    if (IsShowing()) Close();
  });
}

void PopupAddBox::BuyWithCoins() {
  if (ICoinService::Service().CheckCoinEnoughAndConsume(_price, kAddBoxPlacement))
    RunDetached(Finish());
}

void PopupAddBox::BuyWithAdvertisement() {
  IAdsService::Service().ShowRewarded(kAddBoxPlacement,
                                      WhileAlive(*this, [this] { RunDetached(Finish()); }));
}

// The action waits for the exit to finish, so the slot opens with the popup out of the way.
Task<> PopupAddBox::Finish() {
  co_await Exit();
  Call(PopupData());
}

}  // namespace boltara
