#pragma once

#include <vector>

#include "board/level_file/words.h"
#include "engine/geometry/solid.h"

namespace boltara {

// Reads one shape with the words that follow it, up to a "+", a ";" or the end, and answers all its
// copies. `color` is used unless the shape names one, which then replaces it.
std::vector<Solid> ReadShape(Words& words, Rgba& color);

}  // namespace boltara
