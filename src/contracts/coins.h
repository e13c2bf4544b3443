#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/task/task.h"
#include "framework/services/services.h"

namespace boltara {

class ICoinService : public IService<ICoinService> {
 public:
  // True once a balance has ever been stored.
  virtual bool IsFirstTimeCoinChange() const = 0;
  virtual void SetCoin(int value) = 0;
  virtual int GetCoin() const = 0;
  virtual void ConsumeCoin(int amount, const std::string& placement) = 0;
  virtual void AddCoin(int amount, const std::string& placement) = 0;
  // The listener takes the change and the new balance.
  virtual Subscription RegisterOnCoinChange(const Object& owner,
                                            std::function<void(int, int)> listener) = 0;
  // With too few coins it opens the shop instead.
  virtual bool CheckCoinEnoughAndConsume(int amount, const std::string& placement);
};

// The counter that coins fly to.
class ICoinCollector {
 public:
  virtual ~ICoinCollector() = default;

  virtual Task<> CoinCollector(int startCoin, int coinValue, Vec2 screenPoint,
                               std::string placement) = 0;
  virtual Vec2 GetScreenPoint() const = 0;
  virtual bool CanBeUsed() const = 0;
};

class IShopService : public IService<IShopService> {
 public:
  virtual void ShowPopupShop() = 0;
};

}  // namespace boltara
