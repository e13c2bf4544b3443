#pragma once

#include "framework/services/services.h"

namespace boltara {

// The switch for all touch handling in the UI. Switched off, it comes back by itself after a while.
class IInput : public IService<IInput> {
 public:
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace boltara
