/*
 * Derives progress from one stored score: the sums of the step table turn it into a level, and the
 * claim records in _Data tell which reached levels are still owed. Level changes during a run add
 * the bridge's keys to that score. Nothing here pays a reward; callers fetch what is owed and pay
 * it.
 */
#include "features/key_collection/keyclt_manager.h"

#include "contracts/reward_scripts.h"
#include "features/live_events/event_rewards.h"

namespace boltara::KeyCollection {

void KeyCLTManager::Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
                         IKeyCLTConfig& config, ScriptableKeyCLT& remote) {
  _updates = &updates;
  _levels = &levels;
  _config = &config;
  _ScriptableKeyCLT = &remote;
}

void KeyCLTManager::OnStart() { StartCycle(_Data, *_updates, *_levels); }

bool KeyCLTManager::IsCanShowButton() const {
  return IsActive() || (IsComingEventUnlock() && IsInTimeEvent());
}

bool KeyCLTManager::IsComingEventUnlock() const {
  return CurrentLevel() >= kTeaserFrom && IsNotEnoughtLv();
}

bool KeyCLTManager::IsScriptBPLives() const {
  const auto* script = IKeyCLTRewardScript::TryGet();
  return script && script->GetKeyCLTRewardScript() == EKeyCLTRewardScriptType::Script2;
}

const std::vector<KeyCLTMileStone>& KeyCLTManager::GetMileStones() const {
  return IsScriptBPLives() ? _config->GetMileStonesScriptLive() : _config->GetMileStones();
}

// A score equal to a running sum has reached that step, and belongs to the next.
int KeyCLTManager::GetLevelByScore(int score) const {
  // With steps of 10, 20 and 30, a score of 10 gives 1: the number of steps reached, and the index
  // of the one being filled. Past the last sum, or with an empty table, the result is kLevelMax
  // whatever the table's size.
  int sum = 0;
  const auto& table = GetMileStones();
  for (int index = 0; index < static_cast<int>(table.size()); ++index) {
    sum += table[index].score;
    if (sum > score) return index;
  }
  return kLevelMax;
}

// A score of 25 against steps of 10 and 20 gives {15, 20}; {0, 0} means that no step is left to
// fill.
std::pair<int, int> KeyCLTManager::CalcScoreAtLevel(int score) const {
  for (const KeyCLTMileStone& step : GetMileStones()) {
    if (score < step.score) return {score, step.score};
    score -= step.score;
  }
  return {0, 0};
}

// Returns a zero-based index: with 5 reached and only 3 unclaimed it is 2. With nothing unclaimed
// it is the step being filled.
int KeyCLTManager::GetIndexReward() const {
  const int reached = GetLevelCurrent();
  for (int level = reached; level >= 1; --level) {
    if (!IsCollectedRw(level)) return level - 1;
  }
  return reached;
}

bool KeyCLTManager::HasRwsForgotten() const {
  for (int level = 1; level <= GetLevelCurrent(); ++level) {
    if (!IsCollectedRw(level)) return true;
  }
  return false;
}

std::vector<GameRewardData> KeyCLTManager::GetRwsForgotten() const {
  std::vector<GameRewardData> rewards;
  const auto& table = GetMileStones();
  const int reached = std::min(GetLevelCurrent(), static_cast<int>(table.size()));
  for (int level = 1; level <= reached; ++level) {
    if (IsCollectedRw(level)) continue;
    for (const GameRewardData& reward : table[level - 1].rewards)
      EventRewards::AddMerged(rewards, reward);
  }
  return rewards;
}

// Only records the claims, so GetRwsForgotten has to be read before this. The save comes before
// CheckActive, which may change the run.
void KeyCLTManager::ClaimAllRw() {
  for (int level = 1; level <= GetLevelCurrent(); ++level) _Data.OnClaimReward(level);
  _Data.Save();
  CheckActive();
}

void KeyCLTManager::OnLevelChangedWhileActive(int) {
  if (IsFinishEvent()) return;
  if (auto* counter = IKeyCollectorGameBridge::TryGet()) {
    _Data.AddScore(counter->KeyCountThisLevel());
    // Without the reset, the next level change would add the same keys again.
    counter->ResetKey();
  }
  const int reached = GetLevelCurrent();
  if (reached <= levelEvent) return;
  levelEvent = reached;
  TrackEligibleForReward(levelEvent);
}

}  // namespace boltara::KeyCollection
