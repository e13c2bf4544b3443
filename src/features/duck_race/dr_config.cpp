#include "features/duck_race/dr_config.h"

namespace boltara::DuckRace {
namespace {

template <class T>
const T* AtStage(const std::vector<T>& table, int stage) {
  return stage >= 1 && stage <= static_cast<int>(table.size()) ? &table[stage - 1] : nullptr;
}

}  // namespace

const int* DRConfig::GetNumBotStage(int stage) const { return AtStage(botStages, stage); }

const DRBotConfig* DRConfig::GetBotInStage(int stage, int level, bool isFirstJoin) const {
  return AtStage(isFirstJoin || level > kQuickRivalsAbove ? botLvHight : botLvLow, stage);
}

}  // namespace boltara::DuckRace
