#pragma once

#include <vector>

#include "board/level_file/words.h"

namespace boltara {

// Reads a word that moves, turns, mirrors or repeats. Each matrix makes one copy of what there is
// so far; none when the next word is something else.
std::vector<Mat4> TakeMove(Words& words);

// Refuses a shape that moves have made too large, too far off or too flat to work with.
void CheckExtent(const Bounds& bounds);

// Refuses a file that would multiply into more than any level needs.
void CheckCopyCount(size_t count);

}  // namespace boltara
