#pragma once

#include "contracts/game_intro.h"
#include "framework/services/services.h"

namespace boltara {

// What the coming level is worth to each timed event.

// The season pass's keys: 1 for a won level, 2 for a won hard one.
class IBattlePassCollector : public IService<IBattlePassCollector> {
 public:
  virtual int KeyCountThisLevel() const = 0;
  virtual void SetKeyCount(bool isHard) = 0;
  virtual void ResetKeyCount() = 0;
};

// The cauldron's jam: 2 for a won level, 4 for a won hard one.
class IMagicCauldronCollector : public IService<IMagicCauldronCollector> {
 public:
  virtual int ElixirCountThisLevel() const = 0;
  virtual void SetElixirCount(bool isHard) = 0;
};

// The pinata party's candies: 1 for a won level, 2 for a won hard one.
class IPinataPartyCollector : public IService<IPinataPartyCollector> {
 public:
  virtual int KeyCountThisLevel() const = 0;
  virtual void SetKeyCount(bool isHard) = 0;
  virtual void ResetKeyCount() = 0;
};

// The key bar of the level screen.
class IKeyCollectorIntro : public IService<IKeyCollectorIntro>, public IGameIntro {};

}  // namespace boltara
