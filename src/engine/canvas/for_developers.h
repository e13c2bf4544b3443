#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Marks what only the game's developers see, such as the console and the debuggers: the sizes that
// a player needs to read and touch do not hold below it.
class ForDevelopers final : public Component {};

}  // namespace boltara
