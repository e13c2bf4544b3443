/*
 * Turns level results into streak points, rungs and rewards. Wins arrive through
 * OnLevelChangedWhileActive() and losses through OnLevelLose(); both change the record and then
 * raise the signals. The ladder arithmetic rests on scores that rise from rung to rung, which
 * WTKConfig checks on loading.
 */
#include "features/win_streak/wtk_manager.h"

#include <algorithm>

#include "contracts/tracking.h"
#include "engine/core/saturate.h"
#include "features/live_events/event_rewards.h"

namespace boltara::WinStreak {
namespace {

// Above it the teaser shows, inside a window, to players who have not reached the unlock level.
constexpr int kTeaserAbove = 15;

}  // namespace

void WTKManager::Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
                      IWTKConfig& config, ScriptableWTK& remote) {
  _updates = &updates;
  _levels = &levels;
  _config = &config;
  _ScriptableWTK = &remote;
}

void WTKManager::OnStart() { StartCycle(_Data, *_updates, *_levels); }

bool WTKManager::IsCanShowButton() const {
  if (IsActive()) return true;
  return IsNotEnoughtLv() && IsInTimeEvent() && CurrentLevel() > kTeaserAbove;
}

const std::vector<WTKMileStone>& WTKManager::MileStones() const {
  return _Data.MlsID() == kEasySet ? _config->GetMileStonesEasy() : _config->GetMileStonesHard();
}

bool WTKManager::IsFinishEvent() const {
  const auto& milestones = MileStones();
  return !milestones.empty() && Score() >= milestones.back().score;
}

// Counts the rungs reached, as the index of the first one above the score. With rungs at 2, 5 and
// 9, a score of 1 gives 0, 5 gives 2, and 9 finds none higher and gives 3.
int WTKManager::CalcLevelAtScore(int score) const {
  const auto& milestones = MileStones();
  const auto reached = std::ranges::find_if(
      milestones, [score](const WTKMileStone& milestone) { return milestone.score > score; });
  return static_cast<int>(reached - milestones.begin());
}

float WTKManager::GetProgressLevelAtScore(int index, int score) const {
  const auto& milestones = MileStones();
  if (index < 0 || index >= LevelMax()) return 0;
  const float top = static_cast<float>(milestones[index].score);
  const float bottom = index == 0 ? 0.0f : static_cast<float>(milestones[index - 1].score);
  if (static_cast<float>(score) >= top) return 1;
  // Between rungs at 2 and 5, a score of 4 gives 1 - 1/3, about 0.67. A score under the lower rung
  // would come out negative and is raised to 0.
  return std::max(1 - (top - static_cast<float>(score)) / (top - bottom), 0.0f);
}

void WTKManager::OnAddScore(int points) {
  // Rungs are counted for the sum, as the score is not stored yet, and with the same saturation
  // that AddScore() uses.
  _Data.AddScore(points, CalcLevelAtScore(SaturatedSum(Score(), points)));
  onUpdateScore.Raise();
  UpdateNotice();
}

void WTKManager::OnLevelChangedWhileActive(int) {
  if (IsFinishEvent()) return;
  OnAddScore(1);
  // Climbing back over rungs reached before a loss does not raise LevelPass(), so they are not
  // reported twice.
  if (LevelPass() <= levelEvent) return;
  levelEvent = LevelPass();
  TrackEligibleForReward(levelEvent);
}

void WTKManager::OnLevelLose() {
  // A streak that has reached the top rung can no longer be lost.
  if (!IsActive() || IsFinishEvent()) return;
  _Data.ResetScore();
  onUpdateScore.Raise();
}

void WTKManager::OnClaimReward(int level) {
  if (IsClaimed(level)) return;
  _Data.OnClaimReward(level);
  UpdateNotice();
  TrackClaimReward(level);
}

int WTKManager::GetNumNoti() const {
  if (!IsActive() || LevelPass() <= 0) return 0;
  int count = 0;
  for (int level = 1; level <= LevelPass(); ++level) count += IsClaimed(level) ? 0 : 1;
  return count;
}

std::vector<GameRewardData> WTKManager::GetRwsForgotten() const {
  std::vector<GameRewardData> rewards;
  const auto& milestones = MileStones();
  // Rung numbers start at 1, so rung 1 is at index 0.
  for (int level = 1; level <= LevelPass() && level <= LevelMax(); ++level) {
    if (IsClaimed(level)) continue;
    for (const GameRewardData& reward : milestones[level - 1].rewards)
      EventRewards::AddMerged(rewards, reward);
  }
  return rewards;
}

bool WTKManager::HasRwsForgotten() const {
  for (int level = 1; level <= LevelPass(); ++level) {
    if (!IsClaimed(level)) return true;
  }
  return false;
}

// Marks the rungs as claimed, after which GetRwsForgotten() would find nothing; the list of
// rewards has to be taken first.
void WTKManager::ClaimAllRw() {
  for (int level = 1; level <= LevelPass(); ++level) {
    if (IsClaimed(level)) continue;
    _Data.OnClaimReward(level);
    TrackClaimReward(level);
  }
  _Data.Save();
  ConfirmEventFinished();
  CheckActive();
  UpdateNotice();
}

}  // namespace boltara::WinStreak
