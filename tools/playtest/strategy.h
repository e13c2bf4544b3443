#pragma once

#include <vector>

#include "contracts/board_colors.h"

namespace boltara {

class Rng;

// The board as the test player knows it. Screws refer to each other by their place in the list.
struct Position {
  struct Kind {
    eColorType color = eColorType::None;  // None for a screw that has not been seen.
    EDovezShape shape = EDovezShape::None;

    bool operator==(const Kind&) const = default;
  };

  struct Screw {
    Kind kind;
    bool canTake = false;
    // What must go before it can be taken.
    std::vector<int> waitsFor;
    // The screw that its magnet would pull out too, or -1.
    int twin = -1;
    // Of the bodies that it holds, the fewest screws that one has left.
    int screwsOnBody = 0;
  };

  // Those that are still on the board.
  std::vector<Screw> screws;
  // The free holes of each box.
  std::vector<std::vector<Kind>> boxes;
  std::vector<eColorType> parked;
};

// A sensible player's next screw, or -1 when none can be taken: one that a box takes, or else the
// one to park on the shortest way to a full box. It looks no further ahead than the boxes it sees.
int ChooseScrew(const Position& position, Rng& rng);

}  // namespace boltara
