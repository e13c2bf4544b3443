/*
 * Changes the saved record of a key collection run. New keys go to the score and to the home
 * button's cache together, and claimed steps are kept by number.
 */
#include "features/key_collection/keyclt_data.h"

#include <algorithm>

namespace boltara::KeyCollection {

// The same four weeks as the default in KeyCLTRemoteConfig.
KeyCLTDataHandle::KeyCLTDataHandle()
    : GameEventBase(kName, {{0, 6}, {7, 13}, {14, 20}, {21, 27}}),
      _scoreButtonCache(kName, DisplayCache::kButton) {}

void KeyCLTDataHandle::ActiveEvent(DateTime end) {
  KeyCLTData& data = RuntimeValue();
  data.score = 0;
  data.claimedRewardLevel.clear();
  data.isStartEvent = true;
  // Clears what the button had yet to show, or keys of the last run would carry over into this
  // one.
  _scoreButtonCache.Claim();
  GameEventBase::ActiveEvent(end);
}

void KeyCLTDataHandle::EndEvent() {
  ConfirmEventFinished();
  GameEventBase::EndEvent();
}

bool KeyCLTDataHandle::IsCollectedRw(int level) const {
  const std::vector<int>& claimed = RuntimeValue().claimedRewardLevel;
  return std::ranges::find(claimed, level) != claimed.end();
}

void KeyCLTDataHandle::AddScore(int keys) {
  RuntimeValue().score += keys;
  _scoreButtonCache.Add(keys);
  Save();
}

// A step is paid once, however often it is asked for.
void KeyCLTDataHandle::OnClaimReward(int level) {
  if (IsCollectedRw(level)) return;
  RuntimeValue().claimedRewardLevel.push_back(level);
  Save();
}

void KeyCLTDataHandle::OnPassStartEvent() {
  RuntimeValue().isStartEvent = false;
  Save();
}

}  // namespace boltara::KeyCollection
