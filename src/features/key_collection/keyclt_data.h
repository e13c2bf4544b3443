#pragma once

#include <vector>

#include "features/live_events/display_cache.h"
#include "features/live_events/game_event_base.h"
#include "framework/prefs/saved_count.h"

namespace boltara::KeyCollection {

struct KeyCLTData : EventData {
  // Keys brought home in this run.
  SavedCount score;
  // Step numbers, in the order of claiming.
  std::vector<int> claimedRewardLevel;
  // The start popup has not yet been shown for this run.
  bool isStartEvent = false;
};
BOOST_DESCRIBE_STRUCT(KeyCLTData, (EventData), (score, claimedRewardLevel, isStartEvent))

// The record under "KeyCLT", with the home button's display cache.
class KeyCLTDataHandle final : public GameEventBase<KeyCLTData> {
 public:
  static constexpr const char* kName = "KeyCLT";

  KeyCLTDataHandle();

  void ActiveEvent(DateTime end) override;
  // A run that ends is confirmed at once: it has nothing left to show.
  void EndEvent() override;

  int Score() const { return RuntimeValue().score; }
  bool IsStartEvent() const { return RuntimeValue().isStartEvent; }
  int ScoreButtonCache() const { return _scoreButtonCache.Value(); }
  bool IsCollectedRw(int level) const;

  void AddScore(int keys);
  void OnClaimReward(int level);
  void OnPassStartEvent();
  void ClaimScoreButtonCache() { _scoreButtonCache.Claim(); }

 private:
  DisplayCache _scoreButtonCache;
};

}  // namespace boltara::KeyCollection
