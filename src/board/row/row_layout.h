#pragma once

#include "ui/theme/element.h"

// Each registers its service.
namespace boltara {

// Five holes, of which four are open at first.
Element TemporaryRow();

// It comes in from its right.
Element HoldingBox();

}  // namespace boltara
