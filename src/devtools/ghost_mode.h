#pragma once

#include "devtools/level_bot.h"

namespace boltara {

// The solvability check: it peels the level without boxes, a layer of free screws each frame.
class GhostMode final : public LevelBot {
 public:
  static constexpr int kMostPasses = 100;

  // Whether every screw could be removed. They are removed for real. False without a level.
  Task<bool> CheckGhostClearDovez();
  // One pass.
  void TryMoveDovez();
  // Looks only along the axes from now on.
  void InitListCheckPoint();
};

}  // namespace boltara
