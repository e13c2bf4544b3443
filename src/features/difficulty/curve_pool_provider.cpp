/*
 * Merges the three configured lists once they have loaded, then draws curves at random: Cube
 * levels from the hard late list, Model levels from the merged one.
 */
#include "features/difficulty/curve_pool_provider.h"

#include <stdexcept>
#include "engine/core/rng.h"

namespace boltara {

void DynamicDiff_CurvePoolProvider::OnLoaded() {
  for (const auto* list : {&curves, &hardEarlyCurves, &hardLateCurves}) {
    _allCurves.insert(_allCurves.end(), list->begin(), list->end());
  }
}

Curve DynamicDiff_CurvePoolProvider::GetRandomCurve(ELevelType levelType) const {
  // A level type that has no pool is refused instead of getting some default.
  if (levelType != ELevelType::Cube && levelType != ELevelType::Model) {
    throw std::out_of_range("levelType");
  }
  const std::vector<Curve>& pool = levelType == ELevelType::Cube ? hardLateCurves : _allCurves;
  if (pool.empty()) return DynamicCurveConfig().curve;
  return pool[SharedRng().Range(0, static_cast<int>(pool.size()))];
}

}  // namespace boltara
