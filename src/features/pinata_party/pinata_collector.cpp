/*
 * Sets the candy count anew at each level's preparation, 2 for a hard level and 1 otherwise.
 */
#include "features/pinata_party/pinata_collector.h"

#include "contracts/game_events.h"

namespace boltara::PinataParty {

void PinataParty_Collector::OnCreate() {
  EventBus<LevelPrepareEvent>::Subscribe(
      *this, [this](const LevelPrepareEvent& level) { SetKeyCount(level.IsHard); });
}

}  // namespace boltara::PinataParty
