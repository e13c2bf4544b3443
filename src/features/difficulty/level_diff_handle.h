#pragma once

#include "features/difficulty/base_level_diff_handle.h"

namespace boltara {

class IDynamicDiffPermission;
class LevelDiffDynamicHandle;

// Chooses, for each level, between its own curve and the dynamic difficulty.
class LevelDiffHandle : public Component, public ILevelDifficultyHandle {
 public:
  LevelDiffHandle(LevelDiffStaticHandle& staticHandle, LevelDiffDynamicHandle& dynamicHandle,
                  IDynamicDiffPermission& permission);

  void Init(std::shared_ptr<const IDifficultConfig> staticCurve, ELevelType levelType) override;
  float GetEvaluateValue(float levelProgress) const override;

 private:
  Ref<BaseLevelDiffHandle> _static, _dynamic, _currentHandle;
  Ref<IDynamicDiffPermission> _dynamicDiffPermission;
};

}  // namespace boltara
