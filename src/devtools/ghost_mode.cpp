/*
 * Peels a level's screws pass by pass until none is left or kMostPasses is reached. Each pass
 * probes the remaining screws from every check point, and the list is pruned a frame later.
 */
#include "devtools/ghost_mode.h"

#include "board/dovez/dovez.h"

namespace boltara {

Task<bool> GhostMode::CheckGhostClearDovez() {
  if (!CheckLevel()) co_return false;
  for (int pass = 0; pass < kMostPasses && !screws.empty(); ++pass) {
    TryMoveDovez();
    co_await NextFrame();
    // Only now: a removed screw lasts to the end of its frame.
    ClearAllNull();
  }
  co_return screws.empty();
}

void GhostMode::TryMoveDovez() {
  constexpr float kProbeRadius = 0.02f;
  for (const Vec3& point : checkPoints) {
    for (const Ref<Dovez>& screw : screws) {
      // IsOnBoard has to come first: it turns away empty references, which the other two tests
      // would dereference.
      if (IsOnBoard(screw) && IsFirstHit(*screw, point, kProbeRadius) && !screw->IsBlocked()) {
        screw->GhostDestroy();
      }
    }
  }
}

void GhostMode::InitListCheckPoint() {
  checkPoints.clear();
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    checkPoints.push_back(-axis * kCheckDistance);
    checkPoints.push_back(axis * kCheckDistance);
  }
}

}  // namespace boltara
