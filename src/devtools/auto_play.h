#pragma once

#include "devtools/level_bot.h"

namespace boltara {

// While switched on, moves a free screw that is in sight into its box every tenth frame.
class AutoPlay final : public LevelBot {
 public:
  void ToggleAutoPlay();

  // Each moves one screw at most, and tells whether it did. This one only ever fills a box.
  bool TryMoveDovez();
  // Taps the first screw that nothing has to leave before, so it may park it.
  bool MoveRandomDovez0Point();

 protected:
  void OnUpdate() override;

 private:
  bool _autoPlay = false;
};

}  // namespace boltara
