#pragma once

#include "ui/theme/element.h"

namespace boltara::MagicCauldron {

// The pot, with a skin for each colour count and its clips: "idle_Pot_01" bubbles on, and
// "idle_Pot_02" cooks once.
Element PotGraphic(float scale = 1);
// A mark on the progress bar where one stage ends and the next begins.
Element ProgressLine();

}  // namespace boltara::MagicCauldron
