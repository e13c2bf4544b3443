#include "features/win_streak/ui/wtk_layout_parts.h"

#include "contracts/win_streak.h"
#include "engine/text/text.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "ui/theme/theme.h"

namespace boltara::WinStreak {

Element EventTimer() {
  return TimerPill().Set<Text>(
      [](Text& time) { time.GetNode().Add<LiveEventTimer>().event = LiveEventOf<IWTKService>; });
}

}  // namespace boltara::WinStreak
