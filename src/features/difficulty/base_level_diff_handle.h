#pragma once

#include "contracts/difficulty.h"
#include "engine/scene/component.h"

namespace boltara {

// One way of turning the progress through a level into a difficulty.
class BaseLevelDiffHandle : public Component {
 public:
  virtual float GetEvaluateValue(float levelProgress) const = 0;
  virtual void Init(std::shared_ptr<const IDifficultConfig> staticCurve, ELevelType levelType) {
    _staticCurve = std::move(staticCurve);
    _levelType = levelType;
  }
  virtual void OnLevelEnded(bool /*isWin*/) {}

  // Null for a level that has none.
  const IDifficultConfig* StaticCurve() const { return _staticCurve.get(); }
  ELevelType LevelType() const { return _levelType; }

 private:
  std::shared_ptr<const IDifficultConfig> _staticCurve;
  ELevelType _levelType = ELevelType::Model;
};

// Follows the level's own curve.
class LevelDiffStaticHandle : public BaseLevelDiffHandle {
 public:
  static constexpr float kWithoutCurve = 0.5f;

  float GetEvaluateValue(float levelProgress) const override {
    return StaticCurve() ? StaticCurve()->GetDifficult(levelProgress) : kWithoutCurve;
  }
};

}  // namespace boltara
