#pragma once

#include <string>

#include "engine/core/rng.h"
#include "engine/task/task.h"
#include "playtest/board_memory.h"

namespace boltara {

struct GameResult {
  // A dead end leaves holes free and no screw to take: a fault of the level or of the board.
  enum class End { Won, OutOfHoles, DeadEnd };

  End end = End::Won;
  float progress = 0;
  // What is left at a dead end, and why.
  std::string remains;
};

// Plays a level honestly: it turns the board, takes only screws that a touch would pick, knows only
// the colours that it has seen, and uses no booster, extra box or revive. It is patient, so the
// board may be in fast mode, and it does not watch a freed body fall.
class TestPlayer {
 public:
  TestPlayer(Level& level, Rng rng);

  Task<GameResult> Play();

 private:
  Task<> Settle();
  void LookAround(Sight::Effort effort);
  // Takes one screw, if any can be taken.
  bool Move();
  bool Tap(BoardMemory::Entry& entry);

  Level& _level;
  Sight _sight;
  BoardMemory _memory;
  Rng _rng;
  bool _hasBoardChanged = true;
  bool _hasLookedTwice = false;
};

}  // namespace boltara
