/*
 * Pays out a won level's coins, deleting the saved amount before paying so that it is not paid a
 * second time.
 */
#include "features/level_flow/win_coins.h"

#include "features/coins/coin_collector_handle.h"

namespace boltara {

Task<> WinCoins::Collect(int coins, Vec2 from) {
  _unclaimed.Delete();
  return CoinCollectorHandle::CollectCoin(coins, from, kPlacement);
}

void WinCoins::PayWhatWasLeft() {
  const int coins = _unclaimed.Value();
  _unclaimed.Delete();
  // Only the two amounts a win can earn, 10 and 20, are paid; any other stored value is dropped.
  if (coins == For(false) || coins == For(true)) ICoinService::Service().AddCoin(coins, kPlacement);
}

}  // namespace boltara
