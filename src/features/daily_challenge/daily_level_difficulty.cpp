/*
 * Chooses a daily level's difficulty curve by the streak and samples it by the level's progress.
 * The Init that takes the two providers must run before the one called for a level, which uses
 * both pointers unchecked. The chosen curve is a pointer into the provider's own list.
 */
#include "features/daily_challenge/daily_level_difficulty.h"

#include "engine/core/log.h"

namespace boltara::DailyChallenge {

const DailyDifficultCurve* DailyChallengeLevelDiffProvider::GetDifficultConfig(int streak) const {
  if (diffConfig.empty()) return nullptr;
  const int count = static_cast<int>(diffConfig.size());
  // The second modulo brings a negative remainder back into range: with 3 curves, a streak of 4
  // takes index 1, and -1 takes index 2.
  return &diffConfig[((streak % count) + count) % count];
}

void DailyChallengeLevelDiffHandle::Init(IDailyChallengeStreakProvider& streak,
                                         IDailyChallengeLevelDiffProvider& curves) {
  _streakProvider = &streak;
  _levelDiffProvider = &curves;
}

void DailyChallengeLevelDiffHandle::Init(std::shared_ptr<const IDifficultConfig>, ELevelType) {
  const int streak = _streakProvider->GetStreak();
  Log::Info(" DailyChallengeLevelDiffHandle Init {}", streak);
  _currentConfig = _levelDiffProvider->GetDifficultConfig(streak);
}

float DailyChallengeLevelDiffHandle::GetEvaluateValue(float levelProgress) const {
  if (!_currentConfig || _currentConfig->IsEmpty()) {
    _currentConfig = _levelDiffProvider->GetDifficultConfig(0);
  }
  if (!_currentConfig || _currentConfig->IsEmpty()) return 0;
  return _currentConfig->GetDifficult(levelProgress);
}

}  // namespace boltara::DailyChallenge
