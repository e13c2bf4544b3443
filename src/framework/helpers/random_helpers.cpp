/*
 * Draws weighted ids from the shared generator and mixes flags with a private one.
 */
#include "framework/helpers/random_helpers.h"

namespace boltara {

int GameHelper::Random(std::span<const std::pair<int, float>> idsAndWeights) {
  constexpr int kOutcomesPerPercent = 10;
  const auto outcome = static_cast<float>(SharedRng().Range(1, 100 * kOutcomesPerPercent + 1));
  float sum = 0;
  for (const auto& [id, weight] : idsAndWeights) {
    sum += weight * kOutcomesPerPercent;
    // Outcomes run from 1 to 1000: weights 30 and 20 make sums of 300 and 500, so 301 picks the
    // second id.
    if (outcome <= sum) return id;
  }
  return 0;
}

std::vector<bool> GameHelper::RandomWithValueControl(int numTrue, int numTotal) {
  std::vector<bool> values;
  for (int i = 0; i < numTotal; ++i) values.push_back(i < numTrue);
  GameExtensions::MixList(values);
  return values;
}

}  // namespace boltara
