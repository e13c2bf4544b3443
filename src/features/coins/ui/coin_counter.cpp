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

Element CornerCoinCounter() {
  return SafeRoot(CoinCounter({.width = 300}).At(anchor::kTopRight, {-180, -104}));
}

}  // namespace boltara
