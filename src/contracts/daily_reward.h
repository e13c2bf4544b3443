#pragma once

#include "framework/services/services.h"

namespace boltara {

// The seven-day login reward: each new local date moves the player one day along the cycle, and
// the day's reward may be claimed once.
class IDailyRewardService : public IService<IDailyRewardService> {
 public:
  virtual bool IsActive() const = 0;
  virtual bool IsClaimToday() const = 0;
  virtual void SetIsClaimToday(bool value) = 0;
  // 1 to 7; 0 before the first day.
  virtual int CurrentDay() const = 0;
  virtual void SetCurrentDay(int value) = 0;
};

}  // namespace boltara
