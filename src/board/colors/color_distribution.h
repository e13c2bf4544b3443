#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "contracts/board_colors.h"

namespace boltara {

struct ColorDistribution {
  // A slot of the distribution, not a colour: each build deals other colours to the slots.
  int color = 0;
  int weight = 0;

  void IncreaseCount() { ++weight; }
  void DecreaseCount() { --weight; }
};
BOOST_DESCRIBE_STRUCT(ColorDistribution, (), (color, weight))

// How many colours a level has, and each one's share of the screws.
struct ColorDistributionConfig {
  static constexpr int kKeepSeed = -1;

  // A shuffled list in which every colour's count is a multiple of 3. When that cannot be as long
  // as dovezCount, an error is logged. Shuffles ignoreColors, which are used only as a last resort.
  std::vector<eColorType> GetColors(int dovezCount, std::vector<eColorType>& ignoreColors,
                                    int seed = kKeepSeed) const;

  std::vector<ColorDistribution> colorDistributions;
};
BOOST_DESCRIBE_STRUCT(ColorDistributionConfig, (), (colorDistributions))

}  // namespace boltara
