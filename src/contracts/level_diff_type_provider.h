#pragma once

#include "contracts/level_types.h"
#include "framework/config/scriptable_values.h"
#include "framework/services/needs.h"

namespace boltara {

// The remote switch between static and dynamic difficulty, for components that need that type.
class LevelDiffTypeProvider : public ScriptableInt, public IValueProvider<ELevelDiffType> {
 public:
  static void Declare() {
    Configs::Declare<LevelDiffTypeProvider, IValueProvider<ELevelDiffType>>(
        "scriptable_level_diff_type");
  }

  ELevelDiffType ProvidedValue() const override {
    return Value() == 0 ? ELevelDiffType::Static : ELevelDiffType::Dynamic;
  }
};

}  // namespace boltara
