/*
 * Stores the player's progress and settings and tells listeners about changes. Level, ad removal,
 * sound, music, vibration and lives announce a change through their preference field, while coins,
 * generated levels and first-try wins have signals of their own, raised by the methods here. A
 * path that writes one of those fields directly, such as SetCoin, does not raise its signal.
 * Unlimited lives are kept as an end date and measured against the clock at each read.
 */
#include "features/player/persistent_data.h"

#include <algorithm>

#include "contracts/records/event_hard_currency.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"

namespace boltara {

PersistentData::PersistentData() {
  // These two contracts belong to the ad SDK and go in its own registry, apart from the services
  // that Install publishes.
  ostra::IGlobalService<ostra::IRemoveAdsStatus>::Register(*this);
  ostra::IGlobalService<ostra::IAdInterstitialLoadPermission>::Register(*this);
}

int PersistentData::GetCoin() const { return _coin.Value(); }

void PersistentData::ConsumeCoin(int amount, const std::string& placement) {
  // Widened before negating, because the lowest int has no positive counterpart: -2147483648
  // becomes 2147483648 and is then cut to 2147483647.
  AddCoin(SaturateToInt(-std::int64_t{amount}), placement);
}

void PersistentData::AddCoin(int amount, const std::string& placement) {
  // Stored before the signal is raised, so a listener that calls GetCoin sees the new balance.
  // Listeners and the tracked event get the amount asked for, negative when spending.
  _coin.SetValue(AddToCount(GetCoin(), amount));
  Event_HARD_CURRENCY::Create("coin", amount).SetPlacement(placement).Track();
  _onCoinChange.Raise(amount, GetCoin());
}

Subscription PersistentData::RegisterOnCoinChange(const Object& owner,
                                                  Listener<int, int> listener) {
  return _onCoinChange.Subscribe(owner, std::move(listener));
}

// A stored level of 0 or below reads as 1, and IncreaseLevel counts up from that.
int PersistentData::GetCurrentLevel() const { return std::max(_level.Value(), 1); }

void PersistentData::IncreaseLevel() { SetLevel(SaturatedSum(GetCurrentLevel(), 1)); }

Subscription PersistentData::RegisterOnLevelChanged(const Object& owner, Listener<int> listener) {
  return _level.RegisterOnValueChange(owner, std::move(listener));
}

void PersistentData::OnUpdateStateFinalGame(bool isWin) {
  // Reads the previous result before the next line replaces it. After loss, win, win, only the
  // second win raises the signal; a new player's first win does too, as the field starts out true.
  if (isWin && _finalGameState.Value()) _onFirstTryWin.Raise();
  _finalGameState.SetValue(isWin);
}

Subscription PersistentData::RegisterOnFirstTryWin(const Object& owner, Action listener) {
  return _onFirstTryWin.Subscribe(owner, std::move(listener));
}

void PersistentData::MarkLevelGenerated(const std::string& levelId) {
  if (IsLevelGenerated(levelId)) return;
  std::vector<std::string> ids = GetGeneratedLevels();
  ids.push_back(levelId);
  _generatedLevels.SetValue(ids);
  _onLevelGenerated.Raise(levelId);
}

bool PersistentData::IsLevelGenerated(const std::string& levelId) const {
  return std::ranges::count(GetGeneratedLevels(), levelId) > 0;
}

Subscription PersistentData::RegisterOnLevelGenerated(const Object& owner,
                                                      Listener<const std::string&> listener) {
  return _onLevelGenerated.Subscribe(owner, std::move(listener));
}

void PersistentData::CheckFirstTimeInitGeneratedLevelForVersion3Dot3(
    const std::vector<std::string>& levelIds) {
  // The key's presence is the guard, so the list is seeded once per save.
  if (_firstTimeInitGeneratedLevel.HasKey()) return;
  // At level 2 with ten ids the first two are taken; at level 5 with three ids, all three. The ids
  // must therefore come in level order.
  const int count = std::clamp(GetCurrentLevel(), 0, static_cast<int>(levelIds.size()));
  // Replaces the whole list without raising the generated signal, so this has to run before
  // MarkLevelGenerated adds anything.
  _generatedLevels.SetValue({levelIds.begin(), levelIds.begin() + count});
  _firstTimeInitGeneratedLevel.SetValue(true);
  Log::Info("CheckFirstTimeInitCompletedLevel");
}

void PersistentData::RemoveAds() {
  _removeAds.SetValue(true);
  // The flag is already stored, so the purchase holds even when no ads service is present.
  if (IAdsService* ads = IAdsService::TryGet()) ads->DestroyBanner();
}

Subscription PersistentData::RegisterRemoveAds(const Object& owner, Listener<bool> listener) {
  return _removeAds.RegisterOnValueChange(owner, std::move(listener));
}

Subscription PersistentData::RegisterOnMusicChange(const Object& owner, Listener<bool> listener) {
  return _music.RegisterOnValueChange(owner, std::move(listener));
}

Subscription PersistentData::RegisterOnSoundChange(const Object& owner, Listener<bool> listener) {
  return _sound.RegisterOnValueChange(owner, std::move(listener));
}

Subscription PersistentData::RegisterOnVibrationChange(const Object& owner,
                                                       Listener<bool> listener) {
  return _vibration.RegisterOnValueChange(owner, std::move(listener));
}

int PersistentData::LiveLeft() const { return _liveLeft.Value(); }

void PersistentData::IncreaseLive(int amount) { SetLive(AddToCount(LiveLeft(), amount)); }

Subscription PersistentData::RegisterOnLiveChange(const Object& owner, Listener<int> listener) {
  return _liveLeft.RegisterOnValueChange(owner, std::move(listener));
}

void PersistentData::IncreaseInfinityLive(int seconds) {
  // A running period is extended, not restarted: with 10 minutes left, 1800 seconds gives 40
  // minutes. Once it has run out, counting begins from now.
  const DateTime from =
      IsInfinityLive() ? _infinityTime.Value().ToUniversalTime() : DateTime::UtcNow();
  // An end already near the last date there is stops there rather than fail the grant.
  const TimeSpan room = DateTime::MaxValue() - from;
  const DateTime end = TimeSpan::FromSeconds(seconds).Ticks() >= room.Ticks()
                           ? DateTime::MaxValue()
                           : from.AddSeconds(seconds);
  _infinityTime.SetValue(end.ToLocalTime());
}

TimeSpan PersistentData::InfinityLiveTimeLeft() const {
  // Negative once the end has passed.
  return _infinityTime.Value().ToUniversalTime() - DateTime::UtcNow();
}

}  // namespace boltara
