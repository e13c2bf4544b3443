#pragma once

#include <type_traits>

#include "contracts/lose_flow.h"
#include "contracts/slot_names.h"
#include "engine/canvas/sprite.h"
#include "features/lose_flow/ui/loss_rows.h"
#include "framework/slots/slots.h"
#include "ui/theme/element.h"

namespace boltara {

// An event's row in the lose warnings: its icon over what giving up the level would cost.
Element LossRowLook(Sprite icon);

// Gives an event its place in the lose flow, whose warnings then show its row, a TRow derived from
// WarningLose_LiveOpsItem, and whose loss then reaches whatever serves Bridge.
template <class TRow, class Bridge>
  requires std::is_base_of_v<WarningLose_LiveOpsItem, TRow> &&
           std::is_base_of_v<ILoseWarning, Bridge>
void AddLossRow(ELiveOpsLoss place, Sprite icon) {
  LiveOpsLosses::Add(place, [] { return static_cast<ILoseWarning*>(Bridge::TryGet()); });
  Slots::Add(
      kEventLossSlot,
      [icon](Node& parent) { Mount(parent, LossRowLook(icon).template With<TRow>()); },
      static_cast<int>(place));
}

}  // namespace boltara
