#pragma once

#include "features/difficulty/base_level_diff_handle.h"

namespace boltara {

class LevelDiffHandle : public Component, public ILevelDifficultyHandle {
 public:
  explicit LevelDiffHandle(LevelDiffStaticHandle& handle) : _static(handle) {}
  void Init(std::shared_ptr<const IDifficultConfig> staticCurve, ELevelType levelType) override {
    _static->Init(std::move(staticCurve), levelType);
  }
  float GetEvaluateValue(float levelProgress) const override {
    return _static->GetEvaluateValue(levelProgress);
  }

 private:
  Ref<LevelDiffStaticHandle> _static;
};

}  // namespace boltara
