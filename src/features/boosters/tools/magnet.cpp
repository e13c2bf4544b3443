/*
 * Brings the magnet from a screen point to its resting place and plays its clip, without making
 * the caller wait, until DisableMagnet hides it.
 */
#include "features/boosters/tools/magnet.h"

#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

void Magnet::UseMagnet(Vec2 screenPoint) {
  constexpr float kStartScale = 0.2f;
  constexpr float kMoveSeconds = 0.5f;
  constexpr float kSoundDelay = 0.2f;

  root->SetActive(true);
  root->SetPosition(ToolStart(screenPoint));
  tween::Scale(*root, 1, kFlightSeconds).From(kStartScale).SetEase(Ease::InOutSine);
  // Local zero is the place of the component's own node, so the layout decides where the magnet
  // comes to rest.
  tween::LocalMove(*root, Vec3(0), kMoveSeconds).SetEase(Ease::InOutSine);
  Sequence(*this).InsertCallback(kSoundDelay, [this] { PlaySound(clipMagnet); });
  anim->Play("Magnet");
}

void Magnet::DisableMagnet() { root->SetActive(false); }

}  // namespace boltara
