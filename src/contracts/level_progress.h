#pragma once

#include <functional>

#include "engine/core/signal.h"

namespace boltara {

class ILevelProgress {
 public:
  virtual ~ILevelProgress() = default;

  // From 0 to 1.
  virtual float GetLevelProgress() const = 0;
  virtual int TotalDovezCount() const = 0;
  virtual int CurrentDovez() const = 0;
  // The listener takes the remaining screws and the total.
  virtual Subscription RegisterOnDovezChange(const Object& owner,
                                             std::function<void(int, int)> listener) = 0;
};

}  // namespace boltara
