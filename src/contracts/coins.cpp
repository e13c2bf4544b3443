/*
 * Checks the balance before spending, so 50 coins cover a price of 50, while 49 spend nothing.
 */
#include "contracts/coins.h"

namespace boltara {

bool ICoinService::CheckCoinEnoughAndConsume(int amount, const std::string& placement) {
  if (GetCoin() < amount) {
    IShopService::Service().ShowPopupShop();
    return false;
  }
  ConsumeCoin(amount, placement);
  return true;
}

}  // namespace boltara
