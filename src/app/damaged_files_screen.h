#pragma once

#include "engine/core/engine.h"

namespace boltara {

// When a file of the game turns out to be damaged, the game stops and says which: a screen over
// everything, which no touch gets through, and a halted frame loop.
void StopAtDamagedFiles(Engine& game);

}  // namespace boltara
