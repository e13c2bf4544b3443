#include "features/duck_race/dr_config.h"

#include <fmt/core.h>

namespace boltara::DuckRace {
namespace {

template <class T>
const T* AtStage(const std::vector<T>& table, int stage) {
  return stage >= 1 && stage <= static_cast<int>(table.size()) ? &table[stage - 1] : nullptr;
}

}  // namespace

void CheckLimits(const DRConfig& config) {
  for (size_t stage = 0; stage < config.botStages.size(); ++stage) {
    limits::Within(fmt::format("botStages[{}]", stage).c_str(), config.botStages[stage], 0,
                   DRConsts::DRMostRivals);
  }
}

const int* DRConfig::GetNumBotStage(int stage) const { return AtStage(botStages, stage); }

const DRBotConfig* DRConfig::GetBotInStage(int stage, int level, bool isFirstJoin) const {
  return AtStage(isFirstJoin || level > kQuickRivalsAbove ? botLvHight : botLvLow, stage);
}

}  // namespace boltara::DuckRace
