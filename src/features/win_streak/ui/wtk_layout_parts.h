#pragma once

#include "ui/theme/element.h"

namespace boltara::WinStreak {

// The time left of the run, in a pill.
Element EventTimer();

}  // namespace boltara::WinStreak
