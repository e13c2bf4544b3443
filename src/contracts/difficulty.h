#pragma once

#include <memory>

#include "contracts/level_types.h"

namespace boltara {

// A difficulty for each progress through a level, from 0 to 1.
class IDifficultConfig {
 public:
  virtual ~IDifficultConfig() = default;

  virtual float GetDifficult(float progress) const = 0;
};

class ILevelDifficultyHandle {
 public:
  virtual ~ILevelDifficultyHandle() = default;

  virtual float GetEvaluateValue(float levelProgress) const = 0;
  // The curve is null for a level that has none.
  virtual void Init(std::shared_ptr<const IDifficultConfig> staticCurve, ELevelType levelType) = 0;
};

}  // namespace boltara
