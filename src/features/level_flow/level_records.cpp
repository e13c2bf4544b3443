/*
 * Each record is made by a factory of Event_LEVEL_TRACK for the level that GlobalData holds as
 * playing, is filled in by chained setters and goes out with Track. Win and loss share a helper
 * that adds the game's statistics, while a booster adds just the progress and a revive just what
 * paid for it.
 */
#include "features/level_flow/level_records.h"

#include "contracts/game_controller.h"
#include "contracts/global_data.h"
#include "contracts/level_progress.h"
#include "contracts/records/event_level_track.h"
#include "framework/services/services.h"

namespace boltara {

namespace {

// Halves go to the even neighbour.
int ProgressPercent() {
  // A progress of 0.125 makes 12.5 and is sent as 12, while 0.375 makes 37.5 and is sent as 38.
  return static_cast<int>(std::nearbyint(Services::Get<ILevelProgress>().GetLevelProgress() * 100));
}

void TrackWithGameStat(Event_LEVEL_TRACK record) {
  const auto& stat = Services::Get<IGameStatRecorder>();
  record.SetDuration(stat.GameTime())
      .SetIsUseBooster(stat.IsUseBooster())
      .SetIsViewAds(stat.IsWatchAds())
      .SetProgress(ProgressPercent())
      .Track();
}

}  // namespace

void LevelRecords::TrackEventStart() {
  Event_LEVEL_TRACK::CreateStartEvent(GlobalData::PlayingLevel()).Track();
}

void LevelRecords::TrackEventWin() {
  TrackWithGameStat(Event_LEVEL_TRACK::CreateWinEvent(GlobalData::PlayingLevel()));
}

void LevelRecords::TrackEventDie() {
  TrackWithGameStat(Event_LEVEL_TRACK::CreateLoseEvent(GlobalData::PlayingLevel(), "out_of_hole"));
}

void LevelRecords::TrackEventRevive(std::string paidWith) {
  Event_LEVEL_TRACK::CreateReviveEvent(GlobalData::PlayingLevel())
      .SetReviveType(std::move(paidWith))
      .Track();
}

void LevelRecords::OnBoosterUseEvent(const UseBoosterEvent& use) {
  Event_LEVEL_TRACK::CreateUseBoosterEvent(GlobalData::PlayingLevel(), EnumName(use.BoosterType))
      .SetProgress(ProgressPercent())
      .Track();
}

}  // namespace boltara
