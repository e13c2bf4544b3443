/*
 * Feeds the shared live event timer pill with the win streak service's event.
 */
#include "features/win_streak/ui/wtk_layout_parts.h"

#include "contracts/win_streak.h"
#include "features/live_events/ui/live_event_widgets.h"

namespace boltara::WinStreak {

Element EventTimer() { return LiveEventTimerPill(&LiveEventOf<IWTKService>); }

}  // namespace boltara::WinStreak
