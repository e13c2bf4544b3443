#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/game_rewards.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

struct RewardBatch {
  std::string title;
  std::vector<GameRewardData> rewards;
  std::string placement;
};
BOOST_DESCRIBE_STRUCT(RewardBatch, (), (title, rewards, placement))

// The saved list of rewards that the player has earned and not yet been granted. A frame's
// preference writes are saved together, so a reward that is added with its claim and struck off
// with its grant is neither lost nor doubled, whenever the app is killed.
class OwedRewards : public IService<OwedRewards> {
 public:
  OwedRewards();

  OwedId Add(RewardBatch batch);
  // What is left of it; empty for an unknown id.
  RewardBatch Get(OwedId id) const;
  // Grant the reward in the same frame, and only after true: false means it is no longer owed.
  [[nodiscard]] bool StrikeOff(OwedId id, const GameRewardData& reward);

  // Oldest first.
  const std::vector<OwedId>& LeftFromEarlierRuns() const { return _leftFromEarlierRuns; }

 private:
  OwedId Keep(RewardBatch batch);
  void Save();

  VPrefs<std::vector<RewardBatch>> _saved{"owed_rewards"};
  std::map<OwedId, RewardBatch> _batches;
  std::vector<OwedId> _leftFromEarlierRuns;
  int _lastId = 0;
};

}  // namespace boltara
