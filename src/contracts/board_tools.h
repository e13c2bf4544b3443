#pragma once

#include <string>

#include "framework/services/services.h"

namespace boltara {

// The developer's switch that makes the board skip its animations.
class IFastModeService : public IService<IFastModeService> {
 public:
  virtual bool IsFastMode() const = 0;
  virtual void SetIsFastMode(bool fast) = 0;
  virtual void ToggleFastMode() = 0;
};

// Hears why the board chose each colour. Only the developer scene has one.
class IBoltaraDebug : public IService<IBoltaraDebug> {
 public:
  virtual void Debug(const std::string& text) = 0;
  virtual void DebugError(const std::string& text) = 0;
};

}  // namespace boltara
