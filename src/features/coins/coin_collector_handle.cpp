/*
 * Adds coins to the balance, then asks a counter to show them arriving. Counters register
 * themselves and are held by Ref, so destroyed ones turn null and are swept out at the next
 * registration or lookup.
 */
#include "features/coins/coin_collector_handle.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"

namespace boltara {
namespace {

struct Registry {
  std::vector<Ref<ICoinCollector>> coinCollectors;
};

}  // namespace

Task<> CoinCollectorHandle::CollectCoin(int amount, Vec2 screenPoint, std::string placement) {
  ICoinService& coins = ICoinService::Service();
  // Read before the coins are added, as the collector is told the balance from before the grant.
  const int startCoin = coins.GetCoin();
  coins.AddCoin(amount, placement);
  ICoinCollector* collector = GetCoinCollector();
  if (!collector) return {};
  return collector->CoinCollector(startCoin, amount, screenPoint, std::move(placement));
}

void CoinCollectorHandle::Register(ICoinCollector& coinCollector) {
  auto& all = Global<Registry>().coinCollectors;
  std::erase(all, nullptr);
  if (std::ranges::count(all, Ref(coinCollector)) == 0) all.emplace_back(coinCollector);
}

ICoinCollector* CoinCollectorHandle::GetCoinCollector() {
  auto& all = Global<Registry>().coinCollectors;
  std::erase(all, nullptr);
  // Searches from the back, so the latest registered counter that can be used wins.
  const auto newest =
      std::find_if(all.rbegin(), all.rend(), [](const auto& each) { return each->CanBeUsed(); });
  return newest == all.rend() ? nullptr : newest->Get();
}

}  // namespace boltara
