#pragma once

#include "engine/core/object.h"

namespace boltara::ostra {

// Reports every paid impression, from its making on, straight to the platform's analytics and
// attribution.
class AdRevenueTracking : public Object {
 public:
  AdRevenueTracking();
};

}  // namespace boltara::ostra
