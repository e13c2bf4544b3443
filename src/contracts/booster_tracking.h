/*
 * Declares how use of boosters and changes in their stock are reported, each with the placement it
 * came from.
 */
#pragma once

#include <string>

#include "framework/services/services.h"

namespace boltara {

// A scoped enum has int beneath it by default, so it can be passed by value without its list of
// values.
enum class eBoosterType;

class IBoosterTracking : public IService<IBoosterTracking> {
 public:
  virtual void TrackBoosterUse(const std::string& boosterName, const std::string& placement) = 0;
  virtual void TrackBoosterUse(eBoosterType boosterType, const std::string& placement) = 0;
  virtual void TrackBoosterQuantityChange(eBoosterType boosterType, int value,
                                          const std::string& placement) = 0;
};

}  // namespace boltara
