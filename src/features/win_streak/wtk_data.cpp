/*
 * Changes the saved record of a run together with the two caches that track what the button and
 * the popup have yet to show.
 */
#include "features/win_streak/wtk_data.h"

#include <algorithm>

#include "engine/core/saturate.h"

namespace boltara::WinStreak {
namespace {

// A record that never ran keeps its set. Otherwise 8 rungs on the easy set lead to the hard one,
// and on the hard set 3 rungs lead back while 4 stay.
int NextSet(const WTKData& last) {
  if (!last.isWorked) return last.mlsId;
  if (last.mlsId == kEasySet) {
    return last.levelPass >= WTKDataHandle::kToHard ? kHardSet : kEasySet;
  }
  return last.levelPass < WTKDataHandle::kBackToEasy ? kEasySet : last.mlsId;
}

}  // namespace

WTKDataHandle::WTKDataHandle()
    : GameEventBase(kName, {{4, 6}, {11, 13}, {18, 20}, {25, 27}}),
      _scoreButtonCache(kName, DisplayCache::kButton),
      _scorePopupCache(kName, DisplayCache::kPopup) {}

void WTKDataHandle::ActiveEvent(DateTime end) {
  WTKData& data = RuntimeValue();
  data.score = 0;
  data.claimedRewardLevel.clear();
  data.isStartEvent = true;
  // Must come before the next two lines, as NextSet() reads the old isWorked and levelPass.
  data.mlsId = NextSet(data);
  data.isWorked = true;
  data.levelPass = 0;
  _scoreButtonCache.Claim();
  _scorePopupCache.Claim();
  GameEventBase::ActiveEvent(end);
}

bool WTKDataHandle::IsCollectedRw(int level) const {
  return std::ranges::find(RuntimeValue().claimedRewardLevel, level) !=
         RuntimeValue().claimedRewardLevel.end();
}

void WTKDataHandle::AddScore(int points, int count) {
  WTKData& data = RuntimeValue();
  data.score = SaturatedSum(data.score, points);
  _scoreButtonCache.Add(points);
  _scorePopupCache.Add(points);
  // After 3 rungs, a loss and a climb back to 1, this stays 3, so rewards already reached remain
  // claimable.
  data.levelPass = std::max(data.levelPass, count);
  Save();
}

void WTKDataHandle::ResetScore() {
  WTKData& data = RuntimeValue();
  // Replaces unseen wins instead of adding to them: a score of 5 with 2 unseen gives -5. At a
  // score of 0 the cache is left alone, so an unseen fall is kept.
  if (data.score > 0) _scorePopupCache.Set(-data.score);
  data.score = 0;
  _scoreButtonCache.Claim();
  Save();
}

// A rung is claimed once, however often its button is pressed.
void WTKDataHandle::OnClaimReward(int level) {
  if (IsCollectedRw(level)) return;
  RuntimeValue().claimedRewardLevel.push_back(level);
  Save();
}

void WTKDataHandle::OnPassStartEvent() {
  RuntimeValue().isStartEvent = false;
  Save();
}

void WTKDataHandle::OnPassTutorial() {
  RuntimeValue().isTutorial = false;
  Save();
}

}  // namespace boltara::WinStreak
