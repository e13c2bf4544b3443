/*
 * Decides whether the level being played may adapt to the player.
 */
#include "features/difficulty/dynamic_diff_permission.h"

#include "contracts/global_data.h"
#include "features/difficulty/level_diff_dynamic_handle.h"

namespace boltara {

bool DynamicDiffPermissionService::CanDynamicLevel() const {
  constexpr int kCycle = 5;
  constexpr int kFirstDynamicOfCycle = 2;
  const int level = GlobalData::PlayingLevel();
  // From 11 on, levels 12, 13 and 14 pass while 15 and 16 do not; 11 itself leaves 1.
  return level >= DYNAMIC_DIFFICULTY_START_LEVEL && level % kCycle >= kFirstDynamicOfCycle &&
         _levelDiffTypeProvider->ProvidedValue() == ELevelDiffType::Dynamic;
}

}  // namespace boltara
