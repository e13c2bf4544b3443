#pragma once

#include "ui/theme/element.h"

// Each registers its service.
namespace boltara {

// Five holes, of which four are open at first. The group that its intro fades is left to the
// caller.
Element TemporaryRow();

// It comes in from its right.
Element HoldingBox();

}  // namespace boltara
