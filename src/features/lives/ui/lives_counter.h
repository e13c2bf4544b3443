#pragma once

#include "ui/theme/element.h"

namespace boltara {

// The lives left and the time to the next, 96 high. It is the button "btnLives", which opens the
// refill offer, and hides itself while lives are switched off.
Element LivesCounter(float width = 340);

}  // namespace boltara
