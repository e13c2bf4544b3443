/*
 * Prepares both the static and the dynamic handle for each level, then answers progress queries
 * from the one that Init picked last.
 */
#include "features/difficulty/level_diff_handle.h"

#include "features/difficulty/dynamic_diff_permission.h"
#include "features/difficulty/level_diff_dynamic_handle.h"

namespace boltara {

// Queries made before the first Init go to the static handle.
LevelDiffHandle::LevelDiffHandle(LevelDiffStaticHandle& staticHandle,
                                 LevelDiffDynamicHandle& dynamicHandle,
                                 IDynamicDiffPermission& permission)
    : _static(staticHandle),
      _dynamic(dynamicHandle),
      _currentHandle(staticHandle),
      _dynamicDiffPermission(permission) {}

void LevelDiffHandle::Init(std::shared_ptr<const IDifficultConfig> staticCurve,
                           ELevelType levelType) {
  _static->Init(staticCurve, levelType);
  // Also for a static level, so that analytics hear of every one.
  _dynamic->Init(staticCurve, levelType);
  // A level with no curve goes to the dynamic handle without asking the permission; one with a
  // curve goes there only when CanDynamicLevel agrees.
  const bool isDynamic = !staticCurve || _dynamicDiffPermission->CanDynamicLevel();
  _currentHandle = isDynamic ? _dynamic : _static;
}

float LevelDiffHandle::GetEvaluateValue(float levelProgress) const {
  return _currentHandle->GetEvaluateValue(levelProgress);
}

}  // namespace boltara
