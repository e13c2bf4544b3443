/*
 * Supplies the event timer and the pile of stage chests that the race popup and the mini panel
 * share.
 */
#include "features/duck_race/ui/dr_layout_parts.h"

#include "contracts/duck_race.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "ui/theme/theme.h"

namespace boltara::DuckRace {
namespace {

// Richer as the races grow longer.
constexpr const char* kStageChests[] = {"shop/sale_chest_1", "shop/sale_chest_2",
                                        "shop/sale_chest_3", "shop/chest_royal", "shop/treasure"};

}  // namespace

Element EventTimer() { return LiveEventTimerPill(&LiveEventOf<IDRService>); }

Element StageChests(float side, std::vector<Ref<Node>>& chests) {
  Elements pictures;
  // The chests are bound in stage order, so index 0 belongs to stage 1. None is hidden here; the
  // caller's screen must do that.
  for (const char* chest : kStageChests) pictures.push_back(Icon(chest, side).Bind(chests));
  return Stack(Vec2(side), pictures);
}

}  // namespace boltara::DuckRace
