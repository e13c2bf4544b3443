#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "contracts/game_reward_data.h"
#include "contracts/live_events.h"

namespace boltara {

// One rung of the win streak's ladder.
struct WTKMileStone {
  // 1 for the first rung: its index + 1. Claims name rungs by it.
  int level = 0;
  // The whole streak that reaches it; the values rise along a set.
  int score = 0;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(WTKMileStone, (), (level, score, rewards))

// The win streak: while a run is on, each won level adds one to the streak and a level given up
// wipes it. Rungs once reached stay claimable for the rest of the run; the last one finishes it.
// A rung's "level" is its number; a "milestone count" is how many rungs a streak has reached.
class IWTKService : public IService<IWTKService>, public virtual ILiveEvent {
 public:
  // The run has started and the main popup has not yet played its opening.
  virtual bool IsStartEvent() const = 0;
  // The main popup has never been shown.
  virtual bool IsTutorial() const = 0;
  virtual int Score() const = 0;
  virtual int ScoreButtonCache() const = 0;
  // Some run has ever started on this device.
  virtual bool IsWorked() const = 0;
  // The most rungs reached at any moment of this run.
  virtual int LevelPass() const = 0;
  virtual int ScorePopupCache() const = 0;
  // The easy or the hard set, as this run has it.
  virtual const std::vector<WTKMileStone>& MileStones() const = 0;
  virtual int LevelMax() const = 0;

  // With the number of claimable rungs.
  virtual Subscription RegisterOnUpdateNotice(const Object& owner,
                                              std::function<void(int)> listener) = 0;
  virtual Subscription RegisterOnUpdateScore(const Object& owner, Action listener) = 0;

  virtual bool IsFinishEvent() const = 0;
  virtual void ClaimScoreButtonCache() = 0;
  virtual void ConfirmEventFinished() = 0;
  virtual void OnPassStartEvent() = 0;
  virtual void OnPassTutorial() = 0;
  // Marks every reached rung claimed and confirms the run; the caller grants GetRwsForgotten().
  virtual void ClaimAllRw() = 0;
  virtual void OnAddScore(int points) = 0;
  // The rewards of the reached, unclaimed rungs, those of one type added together.
  virtual std::vector<GameRewardData> GetRwsForgotten() const = 0;
  virtual bool HasRwsForgotten() const = 0;
  virtual void ClaimScorePopupCache() = 0;
  // The streak as the main popup showed it last.
  virtual int GetScoreNConfirm() const = 0;
  virtual float GetProgressLevel(int index) const = 0;
  virtual bool IsClaimed(int level) const = 0;
  virtual int CalcLevelNClaimScore() const = 0;
  virtual void OnClaimReward(int level) = 0;
  virtual int GetNumNoti() const = 0;
  virtual int CalcLevelCurrent() const = 0;
  virtual void OnLevelLose() = 0;
  virtual int CalcLevelAtScore(int score) const = 0;
  // 0 to 1: how far a streak is along the stretch of the ladder that ends at rung `index`.
  virtual float GetProgressLevelAtScore(int index, int score) const = 0;
};

}  // namespace boltara
