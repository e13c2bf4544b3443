#pragma once

#include "contracts/game_rewards.h"

namespace boltara::MagicCauldron {

// What the end popup shows and pays: the jam left of the run that ended, and the end reward owed
// for it.
struct MagicCauldronEndData {
  int leftover = 0;
  OwedId owed = OwedId::None;
};

// The cauldron's popups, as the service opens them.
class IMagicCauldronScreens {
 public:
  virtual ~IMagicCauldronScreens() = default;

  virtual void ShowPuzzle() = 0;
  virtual void ShowStart() = 0;
  virtual void ShowEnd(MagicCauldronEndData data) = 0;
  virtual void ShowInfo() = 0;
  virtual void ShowStages() = 0;
};

}  // namespace boltara::MagicCauldron
