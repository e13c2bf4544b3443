/*
 * Declares the recorder behind IGameStatRecorder, whose booster totals are all derived from one
 * multiset while two flags are kept beside it.
 */
#pragma once

#include <set>

#include "contracts/boosters.h"
#include "contracts/game_controller.h"
#include "framework/services/needs.h"

namespace boltara {

// Counts what one attempt at a level took: time, boosters and rewarded advertisements.
class GameStatsRecorder final : public Component,
                                public IGameStatRecorder,
                                public Needs<IBoosterService> {
 public:
  void Init(IBoosterService& boosterService) override;

  // The moment of the last StartTrack, not a duration; a caller subtracts it from the current
  // time.
  float StartTime() const override { return _startTime; }
  // Counts uses and not kinds, AddBox included: two drills and a magnet give 3.
  int TotalBoosterUse() const override { return static_cast<int>(_uses.size()); }
  int TotalDrillUse() const override { return Uses(eBoosterType::Drill); }
  int TotalMagnetUse() const override { return Uses(eBoosterType::Magnet); }
  int TotalBroomUse() const override { return Uses(eBoosterType::Broom); }
  int TotalHammerUse() const override { return Uses(eBoosterType::Hammer); }
  int TotalAddBoxUse() const override { return Uses(eBoosterType::AddBox); }
  // Can be true while the total is 0, since a use of kind None sets the flag alone.
  bool IsUseBooster() const override { return _isUseBooster; }
  bool IsWatchAds() const override { return _isWatchAds; }
  void StartTrack() override;

 protected:
  void OnStart() override;

 private:
  void OnUseBooster(eBoosterType boosterType);
  int Uses(eBoosterType boosterType) const { return static_cast<int>(_uses.count(boosterType)); }

  float _startTime = 0;
  // Keeps one entry for each use, so duplicates matter: count gives the uses of a kind, and a
  // plain set would give at most 1.
  std::multiset<eBoosterType> _uses;
  bool _isUseBooster = false;
  bool _isWatchAds = false;
};

}  // namespace boltara
