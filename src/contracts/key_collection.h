#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "contracts/game_reward_data.h"
#include "contracts/live_events.h"

namespace boltara {

class Node;

// One step of the key collection's track.
struct KeyCLTMileStone {
  // 1 for the first step: its index + 1. Claims name steps by it.
  int level = 0;
  // The keys that this step needs on top of the steps before it.
  int score = 0;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(KeyCLTMileStone, (), (level, score, rewards))

// The key collection: while a run is on, the keys brought home from won levels climb a track of
// steps, each paid on the home button; the last step, the grand prize, finishes the run. The
// "step index" is the index of the first step not yet reached, LevelMax() once all are.
class IKeyCLTService : public IService<IKeyCLTService>, public virtual ILiveEvent {
 public:
  // Levels carry keys: a run is on and its last step is not reached.
  virtual bool CanCreateKey() const = 0;
  // Keys added to the score that the home button has not shown yet.
  virtual int ScoreButtonCache() const = 0;
  virtual int Score() const = 0;
  // The run has started and its start popup has not been shown.
  virtual bool IsStartEvent() const = 0;
  virtual int LevelMax() const = 0;
  virtual bool IsFinishEvent() const = 0;
  virtual int GetLevelCurrent() const = 0;
  // The table in use: the one for players with lives, or the other.
  virtual const std::vector<KeyCLTMileStone>& GetMileStones() const = 0;
  virtual bool IsScriptBPLives() const = 0;
  // Marks every reached step claimed, then looks for a new run; the caller grants
  // GetRwsForgotten() first.
  virtual void ClaimAllRw() = 0;
  virtual bool IsCollectedRw(int level) const = 0;
  // The index of the highest reached step still unclaimed; the step index when there is none.
  virtual int GetIndexReward() const = 0;
  virtual void OnPassStartEvent() = 0;
  // The rewards of the reached, unclaimed steps, those of one type added together.
  virtual std::vector<GameRewardData> GetRwsForgotten() const = 0;
  virtual void ConfirmEventFinished() = 0;
  virtual int GetLevelByScore(int score) const = 0;
  virtual void OnClaimReward(int level) = 0;
  // The score as the home button showed it last.
  virtual int GetScoreClaimed() const = 0;
  // The teaser's levels: from 12 to below the unlock level.
  virtual bool IsComingEventUnlock() const = 0;
  virtual void ClaimScoreButtonCache() = 0;
  virtual bool IsUnlockEvent() const = 0;
  // The keys gathered inside the step that a score has reached, and the keys that step needs; both
  // 0 past the last step.
  virtual std::pair<int, int> CalcScoreAtLevel(int score) const = 0;
  virtual bool HasRwsForgotten() const = 0;

  // The step at an index of the table in use, or none past its end.
  std::optional<KeyCLTMileStone> MileStoneAt(int index) const {
    const auto& table = GetMileStones();
    if (index < 0 || index >= static_cast<int>(table.size())) return std::nullopt;
    return table[index];
  }
};

// The key bar of the level screen, where the keys of the level land.
class IKeyCollectorBar : public IService<IKeyCollectorBar> {
 public:
  // The key icon, at which the keys aim.
  virtual Node& Transform() const = 0;
  // A key has landed.
  virtual void OnCollect() = 0;
};

}  // namespace boltara
