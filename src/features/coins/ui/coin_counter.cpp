/*
 * Builds the balance pill as a ButtonCoin widget, with or without the tap that opens the shop. The
 * counter's fields are bound to the pill's parts first, because the flight parts are then hung on
 * the bound icon.
 */
#include "features/coins/ui/coin_counter.h"

#include "engine/render/particle_system.h"
#include "features/coins/ui/button_coin.h"
#include "ui/fly/resources_attractor.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

void AddFlyParts(ButtonCoin& counter) {
  counter.vfxCoinBurst = ResourcesAttractor::AddSparks(*counter.iconCoin);
  counter.flyingCoins = ResourcesAttractor::AddFlightLayer(counter.GetNode());
  counter.coinTemplate = CoinCollector::Template();
}

}  // namespace

Element CoinCounter(const CoinCounterOptions& options) {
  return Widget<ButtonCoin>("CoinCounter", [options](ButtonCoin& counter) {
    Element pill =
        CounterPill("icon/coin", "", {.width = options.width, .showsPlus = options.opensShop});
    if (options.opensShop) {
      pill = Tappable("btnCoinShop", pill).OnClick([] { IShopService::Service().ShowPopupShop(); });
    }
    pill.Bind(counter.coinBar).Bind(counter.iconCoin, "icon").Bind(counter.txtCoin, "label");
    return Column({}, pill).Finally([&counter](Node&) { AddFlyParts(counter); });
  });
}

// The x offset is -16 - 330 / 2 = -181, the place of the pill's centre, which is right only while
// the counter keeps its default width.
Element CornerCoinCounter() {
  // Its right end stands as far in from the edge as a screen's margin.
  constexpr Vec2 kPlace{-16 - kCoinCounterWidth / 2, -104};
  return SafeRoot(CoinCounter().At(anchor::kTopRight, kPlace));
}

}  // namespace boltara
