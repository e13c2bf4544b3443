/*
 * Builds the shuffled list of colours for a number of screws. GetColors gives each slot a colour
 * of a shuffled pool, deals by weight, pads or cuts to the wanted length, and rounds each colour
 * to whole boxes before the last shuffle. Seeding has to come before the first shuffle.
 */
#include "board/colors/color_distribution.h"

#include <map>

#include "board/colors/color_config.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "framework/helpers/random_helpers.h"

namespace boltara {
namespace {

using Colors = std::vector<eColorType>;

constexpr int kBoxSize = 3;

int CountOf(const Colors& list, eColorType color) {
  return static_cast<int>(std::ranges::count(list, color));
}

Colors ShuffledPool(Colors& ignoreColors) {
  Colors pool(ColorConfig::ColorPool.begin(), ColorConfig::ColorPool.end());
  // This order decides which ignored colours Replenish takes back first.
  ListExtension::VShuffle(ignoreColors);
  for (const eColorType ignored : ignoreColors) std::erase(pool, ignored);
  ListExtension::VShuffle(pool);
  return pool;
}

// Takes ignored colours back into the pool until it has as many as are wanted, or all of them.
void Replenish(Colors& pool, const Colors& ignoreColors, size_t wanted) {
  for (const eColorType color : ignoreColors) {
    const bool isPlayable = std::ranges::count(ColorConfig::ColorPool, color) > 0;
    // The playable test keeps out Any and None, and the count test a colour that is ignored twice.
    if (pool.size() < wanted && isPlayable && CountOf(pool, color) == 0) pool.push_back(color);
  }
}

// Numbers the slots in order of first appearance.
std::map<int, size_t> SlotOrder(const std::vector<ColorDistribution>& entries) {
  std::map<int, size_t> order;
  // A repeated slot keeps its first number: slots 7, 2, 7 give 7 the number 0 and 2 the number 1.
  for (const ColorDistribution& entry : entries) order.try_emplace(entry.color, order.size());
  return order;
}

// In single precision on purpose: the rounding decides the counts that levels were tuned with.
int Quota(int weight, float unit, int dovezCount) {
  const double quota = std::nearbyint(static_cast<double>(static_cast<float>(weight) / unit));
  // Weights that add up to zero make the unit zero and the quotient NaN or infinite, which must
  // not be cast to int.
  if (!std::isfinite(quota)) return 1;
  return static_cast<int>(std::clamp<double>(quota, 1, std::max(dovezCount, 1)));
}

Colors Deal(const std::vector<ColorDistribution>& entries, const std::map<int, size_t>& slots,
            const Colors& pool, int dovezCount) {
  std::int64_t total = 0;
  for (const ColorDistribution& entry : entries) total += entry.weight;
  // Weights 3, 2 and 1 for 20 screws give a unit of 0.3 and quotas of 10, 7 and 3.
  const float unit = static_cast<float>(total) / static_cast<float>(dovezCount);

  Colors list;
  for (const ColorDistribution& entry : entries) {
    list.insert(list.end(), Quota(entry.weight, unit, dovezCount),
                pool[slots.at(entry.color) % pool.size()]);
  }
  return list;
}

// Makes every colour's count a multiple of a box, starting with the colours that were dealt least.
void RoundToBoxes(Colors& list, const Colors& pool, const Colors& dealt, size_t dovezCount) {
  Colors order = pool;
  std::ranges::sort(order, {}, [&](eColorType color) {
    // The place in the pool breaks ties, since the sort is not stable.
    return std::pair(CountOf(dealt, color), std::ranges::find(pool, color));
  });
  for (const eColorType color : order) {
    const int rest = CountOf(list, color) % kBoxSize;
    if (rest == 0) continue;
    // Three colours dealt 4 each for 12 screws: the first is filled up to 6, which makes 14, then
    // the other two are trimmed to 3, which ends at 12 again.
    if (list.size() > dovezCount && CountOf(dealt, color) > kBoxSize) {
      for (int i = 0; i < rest; ++i) list.erase(std::ranges::find(list, color));
    } else {
      list.insert(list.end(), kBoxSize - rest, color);
    }
  }
}

}  // namespace

Colors ColorDistributionConfig::GetColors(int dovezCount, Colors& ignoreColors, int seed) const {
  if (seed != kKeepSeed) SharedRng().Seed(seed);
  Colors pool = ShuffledPool(ignoreColors);
  const std::map<int, size_t> slots = SlotOrder(colorDistributions);
  // Asking for at least one colour keeps the pool from being empty, as the modulo by its size
  // needs.
  Replenish(pool, ignoreColors, std::max<size_t>(slots.size(), 1));
  if (slots.size() > pool.size()) {
    Log::Error("ColorDistributionConfig: GetColors: {} slots share {} colors", slots.size(),
               pool.size());
  }

  const Colors dealt = Deal(colorDistributions, slots, pool, dovezCount);
  const auto length = static_cast<size_t>(std::max(dovezCount, 0));
  Colors list = dealt;
  // Three equal weights for 10 screws deal 3 each, and the tenth takes the pool's first colour.
  for (size_t i = 0; list.size() < length; ++i) list.push_back(pool[i % pool.size()]);
  // Quotas can overshoot; the cut then falls on the last entries.
  list.resize(length);
  RoundToBoxes(list, pool, dealt, length);

  if (list.size() != length) {
    Log::Error("ColorDistributionConfig: GetColors: dovezCount:{} not equal to listColor.Count:{}",
               dovezCount, list.size());
  }
  ListExtension::VShuffle(list);
  return list;
}

}  // namespace boltara
