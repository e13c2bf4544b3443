#pragma once

#include "contracts/game_intro.h"
#include "framework/services/services.h"

namespace boltara {

// What the coming level is worth to each timed event.

class IBattlePassCollector : public IService<IBattlePassCollector> {
 public:
  virtual void SetKeyCount(bool isHard) = 0;
};

class IMagicCauldronCollector : public IService<IMagicCauldronCollector> {
 public:
  virtual void SetElixirCount(bool isHard) = 0;
};

class IPinataPartyCollector : public IService<IPinataPartyCollector> {
 public:
  virtual void SetKeyCount(bool isHard) = 0;
};

// The key bar of the level screen.
class IKeyCollectorIntro : public IService<IKeyCollectorIntro>, public IGameIntro {};

}  // namespace boltara
