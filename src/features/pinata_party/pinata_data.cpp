/*
 * Keeps the saved record of a run and its two display caches in step. Changes during a run are
 * written out with Save at once, while a new run first clears its own fields and both caches and
 * then hands over to the base.
 */
#include "features/pinata_party/pinata_data.h"

#include "engine/core/saturate.h"

namespace boltara::PinataParty {

PinataPartyDataHandle::PinataPartyDataHandle()
    : GameEventBase(kName, {{0, 3}, {7, 10}, {14, 17}, {21, 24}}),
      _scoreButtonCache(kName, DisplayCache::kButton),
      _scorePopupCache(kName, DisplayCache::kPopup) {}

// The caches are emptied with the score, since the manager takes them off it: candies left over
// would push the confirmed score below 0.
void PinataPartyDataHandle::ActiveEvent(DateTime end) {
  PinataPartyData& data = RuntimeValue();
  data.score = 0;
  data.levelPinata = 0;
  data.isStartEvent = true;
  data.pinataClaimed = 0;
  _scoreButtonCache.Claim();
  _scorePopupCache.Claim();
  GameEventBase::ActiveEvent(end);
}

void PinataPartyDataHandle::AddScore(int n) {
  PinataPartyData& data = RuntimeValue();
  data.score = SaturatedSum(data.score, n);
  _scoreButtonCache.Add(n);
  _scorePopupCache.Add(n);
  Save();
}

void PinataPartyDataHandle::OnPassStartEvent() {
  RuntimeValue().isStartEvent = false;
  Save();
}

void PinataPartyDataHandle::OnClaimReward() {
  PinataPartyData& data = RuntimeValue();
  // Reading through PinataClaimed means a stored -3 counts as 0, so this claim makes it 1.
  data.pinataClaimed = SaturatedSum(PinataClaimed(), 1);
  Save();
}

void PinataPartyDataHandle::OnUpLevelPinata() {
  PinataPartyData& data = RuntimeValue();
  data.levelPinata = SaturatedSum(LevelPinata(), 1);
  Save();
}

void PinataPartyDataHandle::WinEvent() {
  RuntimeValue().isFirstWin = true;
  Save();
}

void PinataPartyDataHandle::SetMLSId(int id) {
  RuntimeValue().mlsId = id;
  Save();
}

}  // namespace boltara::PinataParty
