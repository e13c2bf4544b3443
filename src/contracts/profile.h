#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/canvas/sprite.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// The pictures of an avatar or a frame: in the player's portrait, and as an item of a list.
struct AvFAsset {
  int id = 0;
  Sprite assetUI;
  Sprite assetItem;
};
BOOST_DESCRIBE_STRUCT(AvFAsset, (), (id, assetUI, assetItem))

// The player's name, and the avatars and frames that are owned for good or lent for a time.
class IProfileService : public IService<IProfileService> {
 public:
  virtual std::string Name() const = 0;
  virtual int IdAvatar() const = 0;
  virtual int IdFrame() const = 0;
  // False for an id that the player does not hold, or uses already.
  virtual bool SetAvatar(int pId) = 0;
  virtual bool SetFrame(int pId) = 0;
  virtual void SetName(const std::string& pName) = 0;
  virtual void UnlockAvatar(int pId) = 0;
  virtual void UnlockFrame(int pId) = 0;
  // For good.
  virtual bool IsContainAvatar(int pId) const = 0;
  virtual bool IsContainFrame(int pId) const = 0;
  // Null for an unknown id.
  virtual const AvFAsset* GetAvatarAsset(int pId) const = 0;
  virtual const AvFAsset* GetFrameAsset(int pId) const = 0;

  virtual Subscription RegisterChangeAvatar(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterChangeFrame(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterChangeName(const Object& owner, Action listener) = 0;
  // Once a second while anything is lent.
  virtual Subscription RegisterOnUpdateTime(const Object& owner, Action listener) = 0;
  // The listener takes whether it is an avatar, and the id.
  virtual Subscription RegisterOnItemExpired(const Object& owner,
                                             std::function<void(bool, int)> listener) = 0;

  bool IsCurrentAvatar(int pId) const { return IdAvatar() == pId; }
  bool IsCurrentFrame(int pId) const { return IdFrame() == pId; }
  virtual bool IsContainAvatarTemporary(int pId) const = 0;
  virtual bool IsContainFrameTemporary(int pId) const = 0;
  // All times are in seconds.
  virtual void OnAddTemporaryAvatar(int pId, int pTime) = 0;
  virtual void OnAddTemporaryFrame(int pId, int pTime) = 0;
  virtual int GetTemporaryAvatarTimeLeft(int pId) const = 0;
  virtual int GetTemporaryFrameTimeLeft(int pId) const = 0;
};

// That many random looks for simulated rivals; 1, the default, where the candidates run out.
class IProfileBots : public IService<IProfileBots> {
 public:
  virtual std::vector<int> GetAvatarsNormal(int pNumber) const = 0;
  virtual std::vector<int> GetFramesNormal(int pNumber) const = 0;
  virtual std::vector<int> GetBadgesNormal(int pNumber) const = 0;
  virtual std::vector<int> GetAvatarsVip(int pNumber) const = 0;
  virtual std::vector<int> GetFramesVip(int pNumber) const = 0;
  virtual std::vector<int> GetBadgesVip(int pNumber) const = 0;
};

class IProfileDailyChallengeCompleted : public IService<IProfileDailyChallengeCompleted> {
 public:
  virtual void OnUpDailyChallengeCompleted() = 0;
};

}  // namespace boltara
