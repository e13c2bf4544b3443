/*
 * On each win, sends the events set for that level, if there are any, and then the general one
 * that carries the level's number.
 */
#include "features/tracking/level_complete_tracking.h"

#include "contracts/game_events.h"
#include "engine/core/log.h"
#include "platform/device.h"

namespace boltara {

const std::string& LevelEventData::Token() const {
  return ForDevice(adjustTokenAndroid, adjustTokenIos);
}

void LevelCompleteTracking::Init(IAdjustService& attribution, IFirebaseService& analytics) {
  _attribution = attribution;
  _analytics = analytics;
}

void LevelCompleteTracking::OnStart() {
  EventBus<GameFlowEvent>::Subscribe(*this, [this](const GameFlowEvent& event) {
    if (event.FlowType == GameFlowEvent::EFlowType::Win) LogFailure([&] { OnWin(event.Level); });
  });
}

void LevelCompleteTracking::OnWin(int level) {
  const auto entry = config->levelEvents.find(level);
  // A level without an entry, or with an empty token for this device, skips both calls, the
  // analytics one included.
  if (entry != config->levelEvents.end() && !entry->second.Token().empty()) {
    _attribution->TrackEvent(entry->second.Token());
    _analytics->LogEvent(entry->second.eventName);
  }
  const LevelEventData& achieved = config->achievedEvent;
  // The event's name serves as the parameter's key: a win of level 12 sends "12" under it.
  _attribution->TrackEvent(achieved.Token(), {{achieved.eventName, std::to_string(level)}});
}

}  // namespace boltara
