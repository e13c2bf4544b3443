#pragma once

#include <algorithm>

#include "features/live_events/display_cache.h"
#include "features/live_events/game_event_base.h"
#include "framework/prefs/saved_count.h"

namespace boltara::PinataParty {

// The milestone set of a run.
inline constexpr int kFirstSet = 1;
inline constexpr int kLowSet = 2;
inline constexpr int kMediumSet = 3;
// Any other number, 0 of a record that never had a run among them, is the set of the high segment.
inline constexpr int kHighSet = 4;

struct PinataPartyData : EventData {
  // The candies of this run.
  SavedCount score;
  // The milestones whose reaching the main popup has shown.
  int levelPinata = 0;
  // Pinatas are smashed in order, so this is also the index of the next one.
  int pinataClaimed = 0;
  // The run has started and the main popup has not opened since.
  bool isStartEvent = false;
  // A run has once been completed and claimed; never cleared.
  bool isFirstWin = false;
  int mlsId = 0;
};
BOOST_DESCRIBE_STRUCT(PinataPartyData, (EventData),
                      (score, levelPinata, pinataClaimed, isStartEvent, isFirstWin, mlsId))

// The record under "PinataParty", with its two display caches.
class PinataPartyDataHandle final : public GameEventBase<PinataPartyData> {
 public:
  static constexpr const char* kName = "PinataParty";

  PinataPartyDataHandle();

  // Resets the run's own fields; the set and the first win stay until the service sets them.
  void ActiveEvent(DateTime end) override;

  bool IsStartEvent() const { return RuntimeValue().isStartEvent; }
  int Score() const { return RuntimeValue().score; }
  // Counts from the start of the milestones: a stored one below 0 reads as none.
  int LevelPinata() const { return std::max(RuntimeValue().levelPinata, 0); }
  int PinataClaimed() const { return std::max(RuntimeValue().pinataClaimed, 0); }
  int MLSId() const { return RuntimeValue().mlsId; }
  bool IsFirstWin() const { return RuntimeValue().isFirstWin; }
  int ScoreButtonCache() const { return _scoreButtonCache.Value(); }
  int ScorePopupCache() const { return _scorePopupCache.Value(); }

  // Adds to the score and to both caches.
  void AddScore(int n);
  void OnPassStartEvent();
  void OnClaimReward();
  void OnUpLevelPinata();
  void WinEvent();
  void SetMLSId(int id);
  void ClaimScoreButtonCache() { _scoreButtonCache.Claim(); }
  void ClaimScorePopupCache() { _scorePopupCache.Claim(); }

 private:
  DisplayCache _scoreButtonCache, _scorePopupCache;
};

}  // namespace boltara::PinataParty
