/*
 * Runs the cycle of a timed event between its record handler, the countdown and the level data.
 * StartCycle wires them together; from then on the countdown and level changes drive everything,
 * and both lead back to CheckActive. The handler saves each change before hooks run, and hooks run
 * before listeners hear of it.
 */
#include "features/live_events/live_event_service.h"

#include <fmt/core.h>

#include "contracts/level_data.h"
#include "contracts/tracking.h"
#include "contracts/update_listener.h"
#include "framework/helpers/time_helpers.h"

namespace boltara {

bool LiveEventService::IsNotEnoughtLv() const { return CurrentLevel() < GetLevelUnlock(); }

int LiveEventService::GetTimeRemain() const {
  // Before StartCycle there is no handler. After the end date has passed the result below can be
  // negative.
  if (!_handle) return 0;
  return (_handle->EndDate() - DateTimeExtension::Now()).WholeSeconds();
}

int LiveEventService::CurrentLevel() const { return _levels ? _levels->GetCurrentLevel() : 0; }

void LiveEventService::StartCycle(IGameEvent& handle, IUpdateListenerService& updates,
                                  ILevelPersistentDataService& levels) {
  _handle = &handle;
  _updates = &updates;
  _levels = &levels;
  _countdown.onUpdateTime.Subscribe(*this, [this](int seconds) { onUpdateTime.Raise(seconds); });
  _countdown.onEnd.Subscribe(*this, [this] { EndRun(); });
  _countdown.onTick.Subscribe(*this, [this](float interval) { OnTick(interval); });
  _countdown.onAway.Subscribe(*this, [this](float seconds) { OnAway(seconds); });

  handle.Init();
  // The windows must be in place before CheckActive below, which would otherwise judge by the
  // event's default ones.
  handle.SetScheduleEvents(Remote().ScheduleEvents);
  if (handle.IsActive()) {
    OnResumed();
    _countdown.Start(updates, [this] { return GetTimeRemain(); });
  } else {
    CheckActive();
  }
  levels.RegisterOnLevelChanged(*this, [this](int level) { OnLevelChanged(level); });
}

void LiveEventService::CheckActive() {
  if (!_handle || !Remote().IsEnable) return;
  // A true answer means that the run is already active and has its end date, which the countdown
  // then reads.
  if (!_handle->OnCheckActive(CurrentLevel(), ActivationLevel())) return;
  OnActivated();
  _countdown.Start(*_updates, [this] { return GetTimeRemain(); });
  onStart.Raise();
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventEligibleJoinEvent(LiveOpsName());
}

void LiveEventService::OnLevelChanged(int level) {
  if (!IsActive()) return CheckActive();
  OnLevelChangedWhileActive(level);
}

void LiveEventService::EndRun() {
  // The run is made inactive first, so that hooks and listeners already see it over.
  _handle->EndEvent();
  OnEnded();
  onEnd.Raise();
  // With GameEventBase this starts a run only if the hook or a listener has already confirmed the
  // end; otherwise the check after the confirmation does it.
  CheckActive();
}

void LiveEventService::TrackEligibleForReward(int milestone) const {
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventEligibleForReward(LiveOpsName(), fmt::format("{}", milestone));
}

void LiveEventService::TrackClaimReward(int milestone) const {
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventClaimReward(LiveOpsName(), fmt::format("{}", milestone));
}

}  // namespace boltara
