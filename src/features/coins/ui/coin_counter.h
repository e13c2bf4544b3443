#pragma once

#include "ui/theme/element.h"

namespace boltara {

// Wide enough for the most that a save holds, seven digits, in letters a player can read.
inline constexpr float kCoinCounterWidth = 330;

struct CoinCounterOptions {
  float width = kCoinCounterWidth;
  // With this it has a plus, and is the button "btnCoinShop".
  bool opensShop = true;
};

// The player's balance, 96 high, for a top bar or a popup. Collected coins fly to it.
Element CoinCounter(const CoinCounterOptions& options = {});

// The counter in the corner where a level has it, so that a popup's lies exactly on the level's.
Element CornerCoinCounter();
// What a dialog must keep free for it.
inline constexpr float kCornerCoinCounterRoom = 156;

}  // namespace boltara
