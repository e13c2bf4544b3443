#pragma once

#include <vector>

#include "contracts/board_colors.h"
#include "engine/core/math.h"
#include "engine/geometry/outline.h"

namespace boltara {

// Each colour's own mark, drawn on its screws' heads and in its boxes' free holes, so that the
// colours are told apart by shape as well: in greyscale and under any common colour-vision
// deficiency. No two can be mistaken for each other however a screw is turned, and none looks
// like a star, which marks the star screws.
class ColorMarks {
 public:
  // Anticlockwise simple outlines within the unit disc. Empty for a colour without a mark.
  static const std::vector<Outline>& Of(eColorType color);
  // Stands out on the colour: a deep shade of it on light colours, a pale one on dark colours.
  static Rgba InkOn(eColorType color);
};

}  // namespace boltara
