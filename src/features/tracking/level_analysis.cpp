/*
 * Sends a record when a level starts, is won or is lost, and when a booster or a rewarded advert
 * is used in it. The start sets the level number and the time that the later records refer to, so
 * it has to arrive before them. Losses, boosters and adverts also carry measurements of the board,
 * while a win carries only its duration.
 */
#include "features/tracking/level_analysis.h"

#include "contracts/records/event_level_analysis.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "ostra/events/ad_events.h"

namespace boltara {

void LevelAnalysis::Init(ILevelProgress& progress, IBoxCreatorService& boxes,
                         IHolesTempService& holes) {
  _progress = progress;
  _boxes = boxes;
  _holes = holes;
}

void LevelAnalysis::OnStart() {
  EventBus<GameFlowEvent>::Subscribe(*this, &LevelAnalysis::OnGameFlow);
  EventBus<UseBoosterEvent>::Subscribe(*this, &LevelAnalysis::OnUseBooster);
  using ostra::AdImpressionEvent;
  ostra::EventBus<AdImpressionEvent>::Subscribe(*this, [this](const AdImpressionEvent& impression) {
    // Only rewarded adverts are reported here; the other formats are dropped.
    if (impression.Format != ostra::EAdFormat::RewardedVideo) return;
    TrackWithMeasurements(Event_LEVEL_ANALYSIS::CreateViewAdsEvent(_level, impression.Position));
  });
}

void LevelAnalysis::StartLevelAnalysis(int level) {
  _level = level;
  _startTime = Time::Now();
}

float LevelAnalysis::TimeFromStartLevel() const {
  // Subtracts in double and narrows only the difference, so that a large clock value does not cost
  // precision: 5042.5 - 5000 gives 42.5.
  return static_cast<float>(Time::Now() - _startTime);
}

void LevelAnalysis::OnGameFlow(const GameFlowEvent& event) {
  switch (event.FlowType) {
    case GameFlowEvent::EFlowType::Start:
      StartLevelAnalysis(event.Level);
      return Event_LEVEL_ANALYSIS::CreateStartEvent(_level).Track();
    case GameFlowEvent::EFlowType::Win:
      return Event_LEVEL_ANALYSIS::CreateWinEvent(_level).SetDuration(TimeFromStartLevel()).Track();
    case GameFlowEvent::EFlowType::Lose:
      return TrackWithMeasurements(Event_LEVEL_ANALYSIS::CreateLoseEvent(_level));
  }
  // Each case above returns, so only a value outside the enumeration gets here.
  throw std::out_of_range("FlowType is out of range");
}

void LevelAnalysis::OnUseBooster(const UseBoosterEvent& event) {
  // Boosters used in a tutorial send no record.
  if (event.UsePlacement == EBoosterUsePlacement::tutorial) return;
  TrackWithMeasurements(
      Event_LEVEL_ANALYSIS::CreateUseBoosterEvent(_level, ToLower(EnumName(event.BoosterType))));
}

// Reads the board at the moment of the call, so it must run while the state to be reported still
// stands. The record is taken by value, and the setters fill this copy.
void LevelAnalysis::TrackWithMeasurements(Event_LEVEL_ANALYSIS record) const {
  record.SetDuration(TimeFromStartLevel())
      .SetProgression(_progress->GetLevelProgress())
      .SetRequiredMoves(_boxes->GetRequireMoveMin())
      .SetAvailableSlot(_holes->GetFreeHoleCount())
      .Track();
}

}  // namespace boltara
