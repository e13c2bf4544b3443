#pragma once

#include "app/options.h"
#include "engine/core/engine.h"

namespace boltara {

// The whole game, put together and ready for its first frame. The window and the test driver differ
// only in the clock they bring, and in how they feed it touches and draw it.
class Game : public Engine {
 public:
  // Throws, with a line fit for the player, when the game cannot start.
  Game(const GameOptions& options, const Clock& clock);

  // Loads the boot scene, once the screen has its size.
  void Boot();
};

}  // namespace boltara
