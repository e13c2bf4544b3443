#pragma once

#include "contracts/ads_rules.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

// Whether the banner may appear on the home screen.
class ScriptableBannerMenuShowPermission final : public ScriptableBool,
                                                 public IBannerMenuShowPermission {
 public:
  bool CanShow() const override { return Value(); }
};

}  // namespace boltara
