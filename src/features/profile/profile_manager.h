/*
 * Declares the component behind the profile contracts. The avatar and frame methods are twins that
 * forward to one wardrobe each, and Of gives code that already carries a kind the same wardrobe
 * directly. Both wardrobes are built on the single data handle, which also holds the name and the
 * counters. Init has to run before the getters mean anything, as it is what loads the handle.
 */
#pragma once

#include "contracts/level_data.h"
#include "contracts/update_listener.h"
#include "features/profile/wardrobe.h"
#include "framework/services/needs.h"

namespace boltara {

class ProfileManager final : public Component,
                             public IProfileService,
                             public IProfileBots,
                             public IProfileDailyChallengeCompleted,
                             public Needs<ILevelPersistentDataService, IUpdateListenerService> {
 public:
  ProfileManager() = default;
  // The listeners set up in Init capture this, so they would go on calling the original and not a
  // copy.
  ProfileManager(const ProfileManager&) = delete;

  // Receives the two services named in Needs, so they are not looked up here.
  void Init(ILevelPersistentDataService& levels, IUpdateListenerService& ticks) override;

  // Gives a modifiable wardrobe, so selecting or unlocking through it has the same effect as the
  // avatar and frame methods below.
  Wardrobe& Of(ProfileItemKind kind) {
    return kind == ProfileItemKind::Avatar ? _avatars : _frames;
  }
  int FirstTryWin() const { return _dataHandle.RuntimeValue().firstTryWin; }
  int DailyChallengeCompleted() const { return _dataHandle.RuntimeValue().dailyChallengeCompleted; }
  // Adds one per call and saves; the caller must report each completed challenge once.
  void OnUpDailyChallengeCompleted() override { CountUp(&ProfileData::dailyChallengeCompleted); }

  // A name never set and an empty one both read as "".
  std::string Name() const override { return _dataHandle.RuntimeValue().name.value_or(""); }
  void SetName(const std::string& pName) override;
  Subscription RegisterChangeName(const Object& owner, Action listener) override;

  int IdAvatar() const override { return _avatars.Current(); }
  bool SetAvatar(int pId) override { return _avatars.Select(pId); }
  void UnlockAvatar(int pId) override { _avatars.Unlock(pId); }
  bool IsContainAvatar(int pId) const override { return _avatars.IsOwned(pId); }
  bool IsContainAvatarTemporary(int pId) const override { return _avatars.IsLent(pId); }
  void OnAddTemporaryAvatar(int pId, int pTime) override { _avatars.Lend(pId, pTime); }
  int GetTemporaryAvatarTimeLeft(int pId) const override { return _avatars.TimeLeft(pId); }
  const AvFAsset* GetAvatarAsset(int pId) const override;
  Subscription RegisterChangeAvatar(const Object& owner, Action listener) override;

  int IdFrame() const override { return _frames.Current(); }
  bool SetFrame(int pId) override { return _frames.Select(pId); }
  void UnlockFrame(int pId) override { _frames.Unlock(pId); }
  bool IsContainFrame(int pId) const override { return _frames.IsOwned(pId); }
  bool IsContainFrameTemporary(int pId) const override { return _frames.IsLent(pId); }
  void OnAddTemporaryFrame(int pId, int pTime) override { _frames.Lend(pId, pTime); }
  int GetTemporaryFrameTimeLeft(int pId) const override { return _frames.TimeLeft(pId); }
  const AvFAsset* GetFrameAsset(int pId) const override;
  Subscription RegisterChangeFrame(const Object& owner, Action listener) override;

  Subscription RegisterOnUpdateTime(const Object& owner, Action listener) override;
  Subscription RegisterOnItemExpired(const Object& owner,
                                     std::function<void(bool, int)> listener) override;

  std::vector<int> GetAvatarsNormal(int pNumber) const override;
  std::vector<int> GetFramesNormal(int pNumber) const override;
  std::vector<int> GetBadgesNormal(int pNumber) const override;
  std::vector<int> GetAvatarsVip(int pNumber) const override;
  std::vector<int> GetFramesVip(int pNumber) const override;
  // VIP badges do not differ from normal ones.
  std::vector<int> GetBadgesVip(int pNumber) const override { return GetBadgesNormal(pNumber); }

 private:
  // Unlocks free items as well as those whose level has been reached.
  void UnlockUpTo(int level);
  // Does nothing once the counter is above zero.
  void SeedFirstTryWin(int level);
  void CountUp(int ProfileData::* counter);
  // Runs on each update tick, so it returns early when nothing is lent.
  void CheckLoans();

  // Must stay above the wardrobes: members are initialised in the order of declaration, and both
  // wardrobes are given this handle.
  ProfileDataHandle _dataHandle;
  Wardrobe _avatars{_dataHandle, ProfileItemKind::Avatar};
  Wardrobe _frames{_dataHandle, ProfileItemKind::Frame};
  // The time signal fires on each tick while something is lent, so its listeners should do little
  // work.
  Signal<> _onChangeName, _onUpdateTime;
  Signal<bool, int> _onItemExpired;
};

}  // namespace boltara
