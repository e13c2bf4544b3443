#pragma once

#include <algorithm>

#include "contracts/tracking.h"
#include "engine/scene/component.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

// Lets the operators switch events off by name.
class EventTrackingFilter : public Component, public IEventTrackingFilter {
 public:
  bool IsEventAllowed(const std::string& eventName) const override {
    return !filter || std::ranges::count(filter->Value(), eventName) == 0;
  }

  // The blocked names.
  Ref<ScriptableStringArray> filter;
};

}  // namespace boltara
