/*
 * Splits boosters into using them and owning them. IBoosterService acts on the loaded level and
 * its buttons, while IBoosterPersistentData keeps amounts and unlocks and signals each new amount.
 */
#pragma once

#include <functional>
#include <string>

#include "contracts/booster_types.h"
#include "engine/core/signal.h"
#include "engine/task/task.h"
#include "framework/services/services.h"

namespace boltara {

class Node;

// The boosters of the level that is loaded.
class IBoosterService {
 public:
  virtual ~IBoosterService() = default;

  virtual bool IsUsingBooster() const = 0;
  virtual Task<> UseBroom() = 0;
  // Returns a Task, so code that must follow the booster's effect should await it.
  virtual Task<> UseBooster(eBoosterType boosterType, EBoosterUsePlacement placement) = 0;
  // This interface has no call that enables the buttons again. The tutorial uses it as its first
  // step starts.
  virtual void DisableBtnsBooster() = 0;
  // Null for a booster that has no button.
  virtual Node* GetButton(eBoosterType boosterType) const = 0;
  virtual Subscription RegisterOnUseBooster(const Object& owner,
                                            std::function<void(eBoosterType)> listener) = 0;
  virtual bool CanUseBooster(eBoosterType boosterType) const = 0;
};

// The player's stock.
class IBoosterPersistentData : public IService<IBoosterPersistentData> {
 public:
  virtual int GetBoosterAmount(eBoosterType boosterType) const = 0;
  // The value is a change and not the new total: adding 2 to a stock of 3 asks for 5.
  virtual void AddBoosterAmount(eBoosterType boosterType, int value,
                                const std::string& placement) = 0;
  // Being unlocked is kept apart from the amount, so a stock of 0 does not mean locked.
  virtual bool IsBoosterUnlocked(eBoosterType boosterType) const = 0;
  virtual void SetBoosterUnlock(eBoosterType boosterType, bool value) = 0;
  virtual int TotalBooster() const = 0;
  // With the new amount.
  virtual Signal<eBoosterType, int>& OnBoosterAmountChanged() = 0;
};

}  // namespace boltara
