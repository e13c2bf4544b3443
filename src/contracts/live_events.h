#pragma once

#include "contracts/lose_flow.h"
#include "framework/services/services.h"

namespace boltara {

// The keys picked up in the level that is being played.
class IKeyCollectorGameBridge : public IService<IKeyCollectorGameBridge>, public ILoseWarning {
 public:
  virtual bool IsActive() const = 0;
  virtual int KeyCountThisLevel() const = 0;
  virtual void ResetKey() = 0;
  virtual void CollectKey(int count) = 0;
  virtual void SetKeyCount(int count) = 0;
};

// Puts an event's pieces into a freshly built level.
class IInGameEventImplement {
 public:
  virtual ~IInGameEventImplement() = default;

  virtual void ImplementEvent() = 0;
};

}  // namespace boltara
