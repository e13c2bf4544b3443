#pragma once

#include <span>
#include <vector>

#include "contracts/board_colors.h"

namespace boltara {

class ColorLedger;

// What the choice of a colour looks at, besides the screws.
struct BoxSituation {
  // One for each box that stands in a slot.
  std::vector<eColorType> boxColors;
  // One for each screw in the temporary row.
  std::vector<eColorType> parkedColors;
  // For a rescue box: the most parked colour that has no box.
  eColorType rescueColor = eColorType::None;
  int freeHoles = 0;
  float difficultRate = 1;
};

// Chooses each new box's colour. The more temporary holes are free and the harder the level is to
// be, the deeper the screws of that colour may lie.
class BoxColorChooser {
 public:
  // None when every screw has a hole.
  eColorType Choose(const ColorLedger& ledger, const BoxSituation& situation);

 private:
  float WantedPoint(const ColorLedger& ledger, const BoxSituation& situation) const;

  // Of the last colour that was chosen for its difficulty; the next may be only a little harder.
  float _lastPoint = 0;
};

}  // namespace boltara
