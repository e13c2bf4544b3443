/*
 * An abstract service through which a button click is passed on with its placement and name.
 */
#pragma once

#include <string>

#include "framework/services/services.h"

namespace boltara {

class IButtonTracking : public IService<IButtonTracking> {
 public:
  virtual void ClickButton(const std::string& placement, const std::string& buttonName) = 0;
};

}  // namespace boltara
