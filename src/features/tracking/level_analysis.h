#pragma once

#include "board/contracts/box_services.h"
#include "contracts/game_events.h"
#include "contracts/level_progress.h"
#include "framework/services/needs.h"

namespace boltara {

struct Event_LEVEL_ANALYSIS;

// Reports the state of the board at the moments that tell designers where a level is hard.
class LevelAnalysis : public Component,
                      public Needs<ILevelProgress, IBoxCreatorService, IHolesTempService> {
 public:
  void Init(ILevelProgress& progress, IBoxCreatorService& boxes, IHolesTempService& holes) override;

  void StartLevelAnalysis(int level);
  float TimeFromStartLevel() const;

 private:
  void OnStart() override;
  void OnGameFlow(const GameFlowEvent& event);
  void OnUseBooster(const UseBoosterEvent& event);
  void TrackWithMeasurements(Event_LEVEL_ANALYSIS record) const;

  Ref<ILevelProgress> _progress;
  Ref<IBoxCreatorService> _boxes;
  Ref<IHolesTempService> _holes;
  int _level = 0;
  double _startTime = 0;
};

}  // namespace boltara
