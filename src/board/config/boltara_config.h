#pragma once

#include "framework/config/game_config.h"

namespace boltara {

// A configuration asset of the board.
class BoltaraConfig : public GameConfig {};

}  // namespace boltara
