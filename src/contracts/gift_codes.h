#pragma once

#include "framework/services/services.h"

namespace boltara {

class IGiftCodeService : public IService<IGiftCodeService> {
 public:
  virtual void ShowPopup() = 0;
};

}  // namespace boltara
