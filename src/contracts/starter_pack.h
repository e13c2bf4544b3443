#pragma once

#include "framework/services/services.h"

namespace boltara {

class IStarterPackService : public IService<IStarterPackService> {
 public:
  virtual bool IsActiveSPack() const = 0;
};

}  // namespace boltara
