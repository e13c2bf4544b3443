#pragma once

#include "ui/popups/popups.h"

namespace boltara::BattlePass {

// The season's track.
class BP_Popup_Main final : public Popup {};

}  // namespace boltara::BattlePass
