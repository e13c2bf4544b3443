#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "ui/theme/element.h"

namespace boltara::DuckRace {

// The time left of the run, in a pill.
Element EventTimer();

// The chest of each stage, one over the other; the screen shows the present stage's.
Element StageChests(float side, std::vector<Ref<Node>>& chests);

}  // namespace boltara::DuckRace
