#include "features/duck_race/dr_config.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace boltara::DuckRace {
namespace {

template <class T>
const T* AtStage(const std::vector<T>& table, int stage) {
  return stage >= 1 && stage <= static_cast<int>(table.size()) ? &table[stage - 1] : nullptr;
}

}  // namespace

namespace {

// A rival's levels are drawn, when its race starts, until it has won `require` of them in a row;
// the race keeps and saves them all. At a rate of one in a hundred, seven in a row would take
// 10^14.
constexpr double kLongestJourney = 1000;
constexpr int kPercent = 100;

// The levels that a rival of that rate plays, on average, to win so many in a row.
double ExpectedJourney(int percent, int require) {
  // The race lets every rival win now and then.
  const double rate = std::clamp(percent, 1, kPercent) / double{kPercent};
  if (require <= 0) return 0;
  if (rate >= 1) return require;
  return (std::pow(rate, -require) - 1) / (1 - rate);
}

void CheckJourneys(const std::vector<DRStage>& stages, const DRConfig& config, const char* member) {
  for (size_t i = 0; i < stages.size() && i < config.botStages.size(); ++i) {
    for (const auto* bots : {&config.botLvLow, &config.botLvHight}) {
      if (i >= bots->size()) continue;
      const std::vector<int>& rates = (*bots)[i].winRate;
      for (int rival = 0; rival < config.botStages[i]; ++rival) {
        const int rate = rival < static_cast<int>(rates.size()) ? rates[rival] : 0;
        if (ExpectedJourney(rate, stages[i].require) > kLongestJourney) {
          throw JsonError(
              fmt::format("a rival at {} % would play some {:.0f} levels to win {} in "
                          "a row",
                          rate, ExpectedJourney(rate, stages[i].require), stages[i].require),
              fmt::format("{}[{}].require", member, i));
        }
      }
    }
  }
}

}  // namespace

void CheckLimits(const DRConfig& config) {
  for (size_t stage = 0; stage < config.botStages.size(); ++stage) {
    limits::Within(fmt::format("botStages[{}]", stage).c_str(), config.botStages[stage], 0,
                   DRConsts::DRMostRivals);
  }
  CheckJourneys(config.stages, config, "stages");
  CheckJourneys(config.stagesLives, config, "stagesLives");
}

const int* DRConfig::GetNumBotStage(int stage) const { return AtStage(botStages, stage); }

const DRBotConfig* DRConfig::GetBotInStage(int stage, int level, bool isFirstJoin) const {
  return AtStage(isFirstJoin || level > kQuickRivalsAbove ? botLvHight : botLvLow, stage);
}

}  // namespace boltara::DuckRace
