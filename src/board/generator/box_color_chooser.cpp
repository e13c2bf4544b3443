/*
 * Picks the colour of the next box by a chain of rules, the first that applies winning: a rescue
 * colour, a colour with far too many screws left, the colour nearest to a wanted difficulty, and
 * last a fallback. The wanted difficulty comes from the free holes and the level's rate, less what
 * the present boxes ask. Ties are settled by a weighted draw. Only the difficulty rule updates the
 * remembered point that limits the next choice.
 */
#include "board/generator/box_color_chooser.h"

#include <limits>
#include <set>

#include <fmt/core.h>

#include "board/dovez/dovez.h"
#include "board/generator/color_ledger.h"
#include "contracts/board_tools.h"
#include "engine/core/enum_name.h"
#include "framework/helpers/random_helpers.h"

namespace boltara {
namespace {

using Colors = std::vector<eColorType>;

constexpr float kTooManyFactor = 2;  // Times the mean need.
// Used twice: a colour may lie this far above the wanted point, and the wanted point this far
// above the last one. A pick can thus be up to 4 points harder than the one before.
constexpr float kPointLeeway = 2;
constexpr int kMostFreeHoles = 100;
constexpr float kBaseWeight = 10;
constexpr float kNeighbourWeight = 2;
constexpr float kParkedWeight = -5;

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  if (auto* debug = IBoltaraDebug::TryGet()) {
    debug->Debug(fmt::format(format, std::forward<Args>(args)...));
  }
}

bool Has(const Colors& colors, eColorType color) { return std::ranges::count(colors, color) > 0; }

// Needs of 14, 2 and 2 have a mean of 6 and so a threshold of 12, which 14 passes. With one or two
// colours left nothing can pass, since twice the mean is then at least the whole sum. There must
// be some need left, or this divides by zero; Choose makes sure of it.
eColorType TooManyColor(const ColorLedger& ledger, const BoxSituation& situation) {
  const float threshold = kTooManyFactor * static_cast<float>(ledger.HolesToFill()) /
                          static_cast<float>(ledger.Needs().size());
  for (const auto [color, holes] : ledger.Needs()) {
    if (!Has(situation.boxColors, color) && static_cast<float>(holes) > threshold) return color;
  }
  return eColorType::None;
}

// The colours without a box whose point is nearest to the one wanted, and not far above it.
Colors NearestColors(const ColorLedger& ledger, const BoxSituation& situation, float wanted) {
  Colors nearest;
  float best = std::numeric_limits<float>::max();
  for (const ColorLedger::Need& need : ledger.Needs()) {
    if (Has(situation.boxColors, need.color)) continue;
    const float point = ledger.ColorPoint(need.color);
    // The limit is one-sided: for a wanted 3, a colour at 5 is let in and one at 5.5 is not, while
    // an easier colour is let in however far below it lies.
    if (point > wanted + kPointLeeway) continue;
    const float distance = std::abs(point - wanted);
    if (distance < best) {
      best = distance;
      nearest = {need.color};
    } else if (Approximately(distance, best)) {
      nearest.push_back(need.color);
    }
  }
  return nearest;
}

float WeightOf(eColorType color, const ColorLedger& ledger, const BoxSituation& situation) {
  // A set, so that two boxes of one colour do not count a neighbour twice.
  const std::set<eColorType> boxColors(situation.boxColors.begin(), situation.boxColors.end());
  float weight = kBaseWeight;
  for (const Ref<Dovez>& screw : ledger.EasiestOf(color)) {
    for (const eColorType boxColor : boxColors) {
      if (screw && screw->IsNeightborWith(boxColor)) weight += kNeighbourWeight;
    }
  }
  // A parked colour with two screws that each neighbour one box colour gets 10 + 4 - 5 = 9. The
  // weight cannot fall below 5, so each tied colour keeps a chance.
  return Has(situation.parkedColors, color) ? weight + kParkedWeight : weight;
}

eColorType DrawByWeight(const Colors& tied, const ColorLedger& ledger,
                        const BoxSituation& situation) {
  if (tied.size() == 1) return tied.front();
  std::vector<float> runningSums;
  float sum = 0;
  for (const eColorType color : tied)
    runningSums.push_back(sum += WeightOf(color, ledger, situation));
  // Each colour owns a stretch as long as its weight. Weights 10, 14 and 5 give sums 10, 24 and
  // 29; a draw of 0.5 lands on 14.5, and the first sum not below it is 24, the second colour.
  const auto winner = std::ranges::lower_bound(runningSums, sum * SharedRng().Value());
  return winner == runningSums.end() ? tied.front() : tied[winner - runningSums.begin()];
}

// A second box of a colour only when every colour that is left has one.
eColorType FallbackColor(const ColorLedger& ledger, const BoxSituation& situation) {
  std::vector<ColorLedger::Need> needs = ledger.Needs();
  ListExtension::VShuffle(needs);
  for (const ColorLedger::Need& need : needs) {
    if (!Has(situation.boxColors, need.color)) return need.color;
  }
  // Needs cannot be empty here, as Choose has returned already when no hole is left to fill.
  return GameHelper::RandomValue(needs).color;
}

}  // namespace

eColorType BoxColorChooser::Choose(const ColorLedger& ledger, const BoxSituation& situation) {
  if (ledger.HolesToFill() < 1) return eColorType::None;
  if (situation.rescueColor != eColorType::None) {
    Trace("Spawn rescue box: {}", EnumName(situation.rescueColor));
    return situation.rescueColor;
  }
  if (const eColorType color = TooManyColor(ledger, situation); color != eColorType::None) {
    Trace("Spawn box with too many color: {}", EnumName(color));
    return color;
  }

  const float wanted = WantedPoint(ledger, situation);
  const Colors nearest = NearestColors(ledger, situation, wanted);
  if (nearest.empty()) {
    const eColorType color = FallbackColor(ledger, situation);
    Trace("Fallback color: {}", EnumName(color));
    return color;
  }

  const eColorType color = DrawByWeight(nearest, ledger, situation);
  _lastPoint = ledger.ColorPoint(color);
  Trace("targetPoint: {}", wanted);
  Trace(" color: {} - realpoint: {}", EnumName(color), _lastPoint);
  return color;
}

// What the boxes together should ask of the player, less what those in the slots ask already.
float BoxColorChooser::WantedPoint(const ColorLedger& ledger, const BoxSituation& situation) const {
  const auto freeHoles = static_cast<float>(situation.freeHoles);
  // At least one hole is counted, so a full row still gives a target above zero for a positive
  // rate. The clamp on return then brings the result down to 0 all the same.
  const float target = situation.difficultRate *
                       static_cast<float>(std::clamp(situation.freeHoles, 1, kMostFreeHoles));
  float current = 0;
  for (const eColorType color : situation.boxColors) {
    current += std::clamp(ledger.ColorPoint(color), 0.0f, freeHoles);
  }
  Trace("difficult: {}", situation.difficultRate);
  Trace("targetPoint: {}", target);
  Trace("currentPoint: {}", current);
  // With 5 free holes, a rate of 1.5 and boxes at 2 and 9, the target is 7.5. The 9 counts as 5,
  // so the boxes ask 7 and 0.5 is left. The last point starts at 0, so the first wanted point is
  // at most 2.
  return std::min(std::clamp(target - current, 0.0f, freeHoles), _lastPoint + kPointLeeway);
}

}  // namespace boltara
