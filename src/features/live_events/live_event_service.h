#pragma once

#include <string>

#include "contracts/live_events.h"
#include "engine/scene/component.h"
#include "features/live_events/event_countdown.h"
#include "features/live_events/event_data.h"
#include "features/live_events/game_event_base.h"

namespace boltara {

class ILevelPersistentDataService;
class IUpdateListenerService;

// The cycle that every timed event's service runs, from its first frame for the whole run:
// - at the start it loads the record; a run found active resumes its countdown, and otherwise the
//   activation check runs;
// - the activation check starts a run when the remote record allows it and the calendar agrees
//   (IGameEvent::OnCheckActive); it runs at the start, on each level change while no run is on,
//   right after a run ends, and when a subclass calls CheckActive after the player confirmed an
//   end. A window that opens meanwhile waits for the next of these;
// - the countdown ends the run at its end date.
// A subclass adds its event's steps through the virtual hooks, and implements the rest of its
// event's contract.
class LiveEventService : public Component, public virtual ILiveEvent {
 public:
  bool IsActive() const final { return _handle && _handle->IsActive(); }
  bool IsNotConfirmedCompleted() const final {
    return _handle && _handle->IsNotConfirmedCompleted();
  }
  int GetLevelUnlock() const final { return Remote().LevelUnlock; }
  bool IsInTimeEvent() const final { return _handle && _handle->IsInTimeEvent(); }
  bool IsNotEnoughtLv() const final;
  int GetTimeRemain() const final;

  Subscription RegisterOnUpdateTime(const Object& owner, std::function<void(int)> listener) final {
    return onUpdateTime.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnStart(const Object& owner, Action listener) final {
    return onStart.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnEnd(const Object& owner, Action listener) final {
    return onEnd.Subscribe(owner, std::move(listener));
  }

 protected:
  // Call once, when the services are at hand. The windows are taken from the remote record as it
  // is now, so a later remote value changes them at the next start; the switch and the unlock
  // level are read anew at every check.
  void StartCycle(IGameEvent& handle, IUpdateListenerService& updates,
                  ILevelPersistentDataService& levels);
  void CheckActive();
  int CurrentLevel() const;

  virtual const EventRemoteConfig& Remote() const = 0;
  // The level from which a run may start.
  virtual int ActivationLevel() const { return Remote().LevelUnlock; }
  // The name under which the event reports to analytics.
  virtual std::string LiveOpsName() const = 0;

  // The start found a run on.
  virtual void OnResumed() {}
  // A run has just started; the start listeners come next.
  virtual void OnActivated() {}
  // The saved level changed while a run is on, which follows a won level.
  virtual void OnLevelChangedWhileActive(int /*level*/) {}
  // A run has just ended; the end listeners come next.
  virtual void OnEnded() {}
  // Each second of play while a run is on, before the countdown looks; and the seconds spent away.
  virtual void OnTick(float /*interval*/) {}
  virtual void OnAway(float /*seconds*/) {}

  void TrackEligibleForReward(int milestone) const;
  void TrackClaimReward(int milestone) const;

  Signal<int> onUpdateTime;
  Signal<> onStart, onEnd;

 private:
  void OnLevelChanged(int level);
  void EndRun();

  IGameEvent* _handle = nullptr;
  IUpdateListenerService* _updates = nullptr;
  ILevelPersistentDataService* _levels = nullptr;
  EventCountdown _countdown;
};

// A service's record handler, for the shared widgets: ILiveEvent* (*)().
using LiveEventSource = ILiveEvent* (*)();

template <class Contract>
ILiveEvent* LiveEventOf() {
  return Contract::TryGet();
}

}  // namespace boltara
