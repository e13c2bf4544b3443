/*
 * Sets the key count at each LevelPrepareEvent: 2 for a hard level, otherwise 1.
 */
#include "features/battle_pass/bp_collector.h"

#include "contracts/game_events.h"

namespace boltara::BattlePass {

void BattlePassCollector::OnCreate() {
  EventBus<LevelPrepareEvent>::Subscribe(
      *this, [this](const LevelPrepareEvent& level) { SetKeyCount(level.IsHard); });
}

}  // namespace boltara::BattlePass
