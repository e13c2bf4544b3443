/*
 * Flies the drill to its target while its clip plays, and leaves it to the clip's events to make
 * the sound, end the wait and hide the node.
 */
#include "features/boosters/tools/drill.h"

#include "engine/clip/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

void Drill::OnCreate() {
  anim->On("OnHit", *this, [this] { PlaySound(clipHit); });
  anim->On("OnHole", *this, [this] { isHole = true; });
  anim->On("OnEnd", *this, [this] { GetNode().SetActive(false); });
}

Task<> Drill::UseDrill(Vec3 startPosition, Vec3 worldPosition) {
  // Cleared before the clip starts, or a second use would end at once on the flag of the first.
  isHole = false;
  GetNode().SetPosition(startPosition);
  Log::Info("({:.2f}, {:.2f}, {:.2f})", startPosition.x, startPosition.y, startPosition.z);
  GetNode().SetActive(true);
  anim->Play();
  tween::Move(GetNode(), worldPosition, kFlightSeconds).SetEase(Ease::InOutSine);
  // Ends at the breakthrough. The clip plays on until "OnEnd".
  co_await WaitUntil([this] { return isHole; });
}

}  // namespace boltara
