/*
 * Reprices the jam of a level each time one is prepared, from whether that level is hard.
 */
#include "features/magic_cauldron/mc_game_bridge.h"

#include "contracts/game_events.h"
#include "framework/events/event_bus.h"

namespace boltara::MagicCauldron {

void MagicCauldronCollector::OnCreate() {
  EventBus<LevelPrepareEvent>::Subscribe(
      *this, [this](const LevelPrepareEvent& level) { SetElixirCount(level.IsHard); });
}

}  // namespace boltara::MagicCauldron
