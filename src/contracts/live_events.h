#pragma once

#include <functional>

#include "contracts/lose_flow.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// What every timed event's service tells the screens: whether a run is on, how long it has left,
// and when it starts and ends. Each event's own contract extends it (virtually, since the kit's
// service base implements it too).
class ILiveEvent {
 public:
  virtual ~ILiveEvent() = default;

  virtual bool IsActive() const = 0;
  virtual bool IsNotConfirmedCompleted() const = 0;
  virtual int GetLevelUnlock() const = 0;
  // Whether now is inside the event's coming window.
  virtual bool IsInTimeEvent() const = 0;
  // Whether the home button is there: for a run, or as a locked teaser before the unlock level.
  virtual bool IsCanShowButton() const = 0;
  // Whether the button is the teaser.
  virtual bool IsNotEnoughtLv() const = 0;
  // Whole seconds to the run's end; 0 or less once it has passed.
  virtual int GetTimeRemain() const = 0;

  // At each look of the countdown, with the seconds left.
  virtual Subscription RegisterOnUpdateTime(const Object& owner,
                                            std::function<void(int)> listener) = 0;
  virtual Subscription RegisterOnStart(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnEnd(const Object& owner, Action listener) = 0;
};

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
