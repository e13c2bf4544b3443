#pragma once

#include <string>

#include "contracts/game_events.h"

namespace boltara {

// The "level_track" analytics records of the level that is being played.
namespace LevelRecords {

void TrackEventStart();
void TrackEventWin();
void TrackEventDie();
void TrackEventRevive(std::string paidWith);
void OnBoosterUseEvent(const UseBoosterEvent& use);

}  // namespace LevelRecords

}  // namespace boltara
