/*
 * Runs the player's profile on top of one saved record and two wardrobes, for avatars and for
 * frames. Init loads the record, catches up on unlocks and the win counter, then subscribes to
 * level changes, first-try wins and the update tick. From there, level changes unlock items, ticks
 * end loans, and wardrobe expiries are merged into one signal. It also draws random looks for bots
 * from the catalogue.
 */
#include "features/profile/profile_manager.h"

#include "engine/core/saturate.h"
#include "framework/helpers/random_helpers.h"

namespace boltara {

namespace {

using enum ProfileItemKind;
using enum UnlockType;

// Of a player who was under way before wins were counted.
constexpr float kAssumedFirstTryShare = 0.9f;

// Picks at most as many looks as there are candidates and leaves the rest at the default: asking
// for 5 with 2 candidates gives two draws and three 1s. Each draw is made from the full list, so
// an id can come up twice. With no candidates nothing is drawn. The count becomes a vector size,
// so it must not be negative.
std::vector<int> DrawLooks(ProfileItemKind kind, std::initializer_list<UnlockType> types,
                           int count) {
  const std::vector<int> candidates = IAvatarFrameConfig::Service().IdsByUnlockType(kind, types);
  std::vector<int> looks(count, kDefaultProfileItem);
  for (size_t i = 0; i < std::min(looks.size(), candidates.size()); ++i) {
    looks[i] = GameHelper::RandomValue(candidates);
  }
  return looks;
}

}  // namespace

void ProfileManager::Init(ILevelPersistentDataService& levels, IUpdateListenerService& ticks) {
  // Must come first, since the steps below read and change the loaded record.
  _dataHandle.Init();
  // Covers levels reached before the subscription below exists, and the free items.
  UnlockUpTo(levels.GetCurrentLevel());
  SeedFirstTryWin(levels.GetCurrentLevel());
  levels.RegisterOnLevelChanged(*this, [this](int level) { UnlockUpTo(level); });
  levels.RegisterOnFirstTryWin(*this, [this] { CountUp(&ProfileData::firstTryWin); });
  ticks.RegisterOnUpdate(*this, [this](float) { CheckLoans(); });
  // The flag tells listeners which kind the id belongs to: true for an avatar, false for a frame.
  _avatars.onExpired.Subscribe(*this, [this](int id) { _onItemExpired.Raise(true, id); });
  _frames.onExpired.Subscribe(*this, [this](int id) { _onItemExpired.Raise(false, id); });
}

// Goes through the whole catalogue at each call, so a jump of several levels misses nothing in
// between.
void ProfileManager::UnlockUpTo(int level) {
  for (const ProfileItemKind kind : {Avatar, Frame}) {
    for (const auto& [id, rule] : IAvatarFrameConfig::Service().Items(kind)) {
      const bool isReached = rule.unlockType == Level && rule.levelUnlock <= level;
      if (rule.unlockType == Free || isReached) Of(kind).Unlock(id);
    }
  }
}

void ProfileManager::SeedFirstTryWin(int level) {
  if (FirstTryWin() != 0) return;
  // Level 11 gives 9.9, cut to 9; level 1 gives 0.9, raised to 1. The minimum of 1 keeps the
  // counter from being zero, so the estimate is not made again at the next start.
  const float wins = std::max(static_cast<float>(level) * kAssumedFirstTryShare, 1.0f);
  _dataHandle.RuntimeValue().firstTryWin = static_cast<int>(wins);
  _dataHandle.Save();
}

// Takes the counter as a member pointer so both statistics share one path. The count stops at the
// largest int instead of wrapping, and is saved at once.
void ProfileManager::CountUp(int ProfileData::* counter) {
  int& count = _dataHandle.RuntimeValue().*counter;
  count = SaturatedSum(count, 1);
  _dataHandle.Save();
}

void ProfileManager::CheckLoans() {
  // Checked before loans are ended, so the tick that ends the last loan still raises the time
  // signal, and later ticks stay silent.
  if (!_avatars.HasLoans() && !_frames.HasLoans()) return;
  _avatars.EndExpiredLoans();
  _frames.EndExpiredLoans();
  _onUpdateTime.Raise();
}

void ProfileManager::SetName(const std::string& pName) {
  // Stored as given; ChangeName_Popup is where blank names are turned away.
  _dataHandle.RuntimeValue().name = pName;
  _dataHandle.Save();
  _onChangeName.Raise();
}

const AvFAsset* ProfileManager::GetAvatarAsset(int pId) const {
  return IAvatarFrameAssets::Service().Find(Avatar, pId);
}

const AvFAsset* ProfileManager::GetFrameAsset(int pId) const {
  return IAvatarFrameAssets::Service().Find(Frame, pId);
}

Subscription ProfileManager::RegisterChangeName(const Object& owner, Action listener) {
  return _onChangeName.Subscribe(owner, std::move(listener));
}

Subscription ProfileManager::RegisterChangeAvatar(const Object& owner, Action listener) {
  return _avatars.onChange.Subscribe(owner, std::move(listener));
}

Subscription ProfileManager::RegisterChangeFrame(const Object& owner, Action listener) {
  return _frames.onChange.Subscribe(owner, std::move(listener));
}

Subscription ProfileManager::RegisterOnUpdateTime(const Object& owner, Action listener) {
  return _onUpdateTime.Subscribe(owner, std::move(listener));
}

Subscription ProfileManager::RegisterOnItemExpired(const Object& owner,
                                                   std::function<void(bool, int)> listener) {
  return _onItemExpired.Subscribe(owner, std::move(listener));
}

std::vector<int> ProfileManager::GetAvatarsNormal(int pNumber) const {
  return DrawLooks(Avatar, {Free, Level, Coin, ADS}, pNumber);
}

std::vector<int> ProfileManager::GetFramesNormal(int pNumber) const {
  return DrawLooks(Frame, {Free, Level, Coin, ADS}, pNumber);
}

std::vector<int> ProfileManager::GetAvatarsVip(int pNumber) const {
  return DrawLooks(Avatar, {Event, IAP, BattlePass}, pNumber);
}

std::vector<int> ProfileManager::GetFramesVip(int pNumber) const {
  // Level counts here, unlike for avatars, so level frames can turn up in both the normal and the
  // VIP draw.
  return DrawLooks(Frame, {Event, IAP, BattlePass, Level}, pNumber);
}

std::vector<int> ProfileManager::GetBadgesNormal(int pNumber) const {
  // Badges have no catalogue kind to draw from, so each one is the default id.
  return std::vector<int>(pNumber, kDefaultProfileItem);
}

}  // namespace boltara
