#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// The slow clock of everything that counts down. Cancel a subscription to leave early.
class IUpdateListenerService : public IService<IUpdateListenerService> {
 public:
  // Once a second of game time. The listener takes that interval, not the time that really passed.
  virtual Subscription RegisterOnUpdate(const Object& owner,
                                        std::function<void(float)> listener) = 0;
  // The listener takes whether the app is going to the background and, on its return, the seconds
  // that it was away.
  virtual Subscription RegisterOnPause(const Object& owner,
                                       std::function<void(bool, float)> listener) = 0;
};

}  // namespace boltara
