#pragma once

#include "ui/theme/element.h"

namespace boltara {

// The screw counter, which registers its service. It covers the screen, for its intro; the counter
// itself stands so far below the top of the safe area.
Element DovezCounter(float belowTop);

}  // namespace boltara
