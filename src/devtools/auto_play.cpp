/*
 * Plays the board by itself while switched on, and offers its two kinds of move to other tools,
 * such as AutoTestLevel, which call them directly.
 */
#include "devtools/auto_play.h"

#include "board/dovez/dovez.h"
#include "engine/core/time.h"

namespace boltara {

void AutoPlay::ToggleAutoPlay() {
  _autoPlay = !_autoPlay;
  if (_autoPlay) CheckLevel();
}

void AutoPlay::OnUpdate() {
  constexpr int kFramesPerMove = 10;
  if (!_autoPlay || !CheckLevel() || Time::Frame() % kFramesPerMove != 0) return;
  ClearAllNull();
  TryMoveDovez();
}

bool AutoPlay::TryMoveDovez() {
  // The order of the points comes before that of the screws. The first screw to pass ends the
  // search, even if its move then fails.
  for (const Vec3& point : checkPoints) {
    for (const Ref<Dovez>& screw : screws) {
      if (IsOnBoard(screw) && screw->CanMoveBox() && IsFirstHit(*screw, point, 0) &&
          !screw->IsBlocked()) {
        return screw->TryMoveBox();
      }
    }
  }
  return false;
}

bool AutoPlay::MoveRandomDovez0Point() {
  // Takes screws in list order; one whose TryMove fails is passed over for the next.
  return std::ranges::any_of(screws, [](const Ref<Dovez>& screw) {
    return IsOnBoard(screw) && screw->DovezScore() == 0 && !screw->IsBlocked() && screw->TryMove();
  });
}

}  // namespace boltara
