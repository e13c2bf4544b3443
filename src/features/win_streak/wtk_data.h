#pragma once

#include <vector>

#include "features/live_events/display_cache.h"
#include "features/live_events/game_event_base.h"

namespace boltara::WinStreak {

// The ladder set of a run.
inline constexpr int kEasySet = 1;
inline constexpr int kHardSet = 2;

struct WTKData : EventData {
  int score = 0;
  // The most rungs reached at any moment of this run; a lost streak does not lower it.
  int levelPass = 0;
  int mlsId = kEasySet;
  // Rung numbers, in the order of claiming.
  std::vector<int> claimedRewardLevel;
  // The main popup has not yet played this run's opening.
  bool isStartEvent = false;
  // The main popup has never been shown.
  bool isTutorial = true;
  bool isWorked = false;
};
BOOST_DESCRIBE_STRUCT(WTKData, (EventData),
                      (score, levelPass, mlsId, claimedRewardLevel, isStartEvent, isTutorial,
                       isWorked))

// The record under "WinStreak", with its two display caches.
class WTKDataHandle final : public GameEventBase<WTKData> {
 public:
  static constexpr const char* kName = "WinStreak";
  // A run that got this far on the easy set makes the next one hard...
  static constexpr int kToHard = 8;
  // ...and one that stopped short of this on the hard set makes it easy again.
  static constexpr int kBackToEasy = 4;

  WTKDataHandle();

  // Resets the run's own fields and chooses its set from how the last run went.
  void ActiveEvent(DateTime end) override;

  bool IsStartEvent() const { return RuntimeValue().isStartEvent; }
  bool IsTutorial() const { return RuntimeValue().isTutorial; }
  int Score() const { return RuntimeValue().score; }
  bool IsWorked() const { return RuntimeValue().isWorked; }
  int LevelPass() const { return RuntimeValue().levelPass; }
  int MlsID() const { return RuntimeValue().mlsId; }
  int ScoreButtonCache() const { return _scoreButtonCache.Value(); }
  int ScorePopupCache() const { return _scorePopupCache.Value(); }
  bool IsCollectedRw(int level) const;

  // Adds to the streak and to both caches; `count` is the rungs that the new streak reaches.
  void AddScore(int points, int count);
  // The streak is lost: the main popup will replay the fall from all of it.
  void ResetScore();
  void OnClaimReward(int level);
  void OnPassStartEvent();
  void OnPassTutorial();
  void ClaimScoreButtonCache() { _scoreButtonCache.Claim(); }
  void ClaimScorePopupCache() { _scorePopupCache.Claim(); }

 private:
  DisplayCache _scoreButtonCache, _scorePopupCache;
};

}  // namespace boltara::WinStreak
