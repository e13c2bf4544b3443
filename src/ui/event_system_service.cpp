/*
 * Switches the event system's input on and off; each Disable restarts a timer that switches it
 * back on, and Enable cancels that timer.
 */
#include "ui/event_system_service.h"

#include "engine/canvas/event_system.h"

namespace boltara {

void EventSystemService::Enable() {
  EventSystem::SetEnabled(true);
  _autoEnable.Cancel();
}

void EventSystemService::Disable() {
  EventSystem::SetEnabled(false);
  _autoEnable.Cancel();
  _autoEnable = Run(EnableLater());
}

Task<> EventSystemService::EnableLater() {
  co_await Delay(kLongestOffSeconds);
  EventSystem::SetEnabled(true);
}

}  // namespace boltara
