#pragma once

#include "contracts/lose_flow.h"
#include "framework/services/services.h"

namespace boltara {

// What each timed event would lose along with the running level.
class IWinStreakGameBridge : public IService<IWinStreakGameBridge>, public ILoseWarning {
 public:
  virtual bool IsActive() const = 0;
  // The change that a loss would make: minus the streak.
  virtual int GetAmount() const = 0;
};
class IDuckRaceGameBridge : public IService<IDuckRaceGameBridge>, public ILoseWarning {
 public:
  virtual bool IsActive() const { return false; }
  // The change that a loss would make: minus the streak of the race.
  virtual int GetAmount() const { return 0; }
};
class IMagicCauldronGameBridge : public IService<IMagicCauldronGameBridge>, public ILoseWarning {
 public:
  virtual bool IsActive() const = 0;
  // The jam that the level would have won.
  virtual int GetAmount() const = 0;
};
class IPinataPartyGameBridge : public IService<IPinataPartyGameBridge>, public ILoseWarning {
 public:
  virtual bool IsActive() const = 0;
  // The candies that a loss would cost.
  virtual int GetAmount() const = 0;
};
class IBattlePassWarningLose : public IService<IBattlePassWarningLose>, public ILoseWarning {};

}  // namespace boltara
