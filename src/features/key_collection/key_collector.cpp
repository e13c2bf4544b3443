/*
 * Changes the level's key count only while the event is active, and clears it on each
 * LevelPrepareEvent.
 */
#include "features/key_collection/key_collector.h"

#include <algorithm>

#include "contracts/game_events.h"
#include "framework/events/event_bus.h"

namespace boltara::KeyCollection {

void KeyCollector::OnCreate() {
  EventBus<LevelPrepareEvent>::Subscribe(*this, [this] { ResetKey(); });
}

void KeyCollector::ResetKey() {
  if (IsActive()) _keyCountThisLevel = 0;
}

void KeyCollector::CollectKey(int count) {
  // The count stops at 0: with 3 keys held, CollectKey(-5) gives max(-2, 0) = 0.
  if (IsActive()) _keyCountThisLevel = std::max(_keyCountThisLevel + count, 0);
}

void KeyCollector::SetKeyCount(int count) {
  if (IsActive()) _keyCountThisLevel = std::max(count, 0);
}

}  // namespace boltara::KeyCollection
