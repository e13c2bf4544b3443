#pragma once

#include <string>

#include "engine/core/rng.h"
#include "engine/task/task.h"

namespace boltara {

class Dovez;
class Level;

struct SidewaysResult {
  // Whether it came to the end: a win, or a loss for want of holes.
  bool isOver = false;
  bool isWon = false;
  // What was left where it found no screw to take, if it did.
  std::string stuck;
};

// A player who has learnt only what the first level teaches: to tap a screw, and to turn the board
// sideways. It never tilts it, and turns it at most a quarter either way from where it stands:
// before each move it looks in small steps, the nearest first, for a screw that a touch would take,
// and takes one at the first turn that shows any, preferring one that a box takes.
class SidewaysPlayer {
 public:
  SidewaysPlayer(Level& level, Rng rng);

  Task<SidewaysResult> Play();

 private:
  struct Choice {
    Dovez* screw = nullptr;
    float turn = 0;
  };

  Task<> Settle();
  Choice Find();
  void TurnBy(float degrees);
  std::string DescribeRemains() const;

  Level& _level;
  Rng _rng;
};

}  // namespace boltara
