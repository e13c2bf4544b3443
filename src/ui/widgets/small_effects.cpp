/*
 * Small components that restart tweens, relay a clip's event, circle a node or switch on a mask.
 */
#include "ui/widgets/small_effects.h"

#include "engine/canvas/rect_clip.h"
#include "engine/clip/clip_player.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_animation.h"

namespace boltara {

void PlayTweenOnEnable::OnEnable() {
  // Gathered once and kept, so tweens added under the node after that are not replayed.
  if (_tweeners.empty()) {
    const auto found = GetNode().GetAllInChildren<TweenAnimation>(Inactive::Include);
    _tweeners.assign(found.begin(), found.end());
  }
  for (const Ref<TweenAnimation>& tweener : _tweeners) {
    // The Ref is tested because a tween from the kept list may be gone by a later enable.
    if (tweener && tweener->Id() == tweenId) tweener->Restart();
  }
}

void AnimationTrigger::Play() { Ref(GetNode().Get<ClipPlayer>())->Play(); }

void AnimationTrigger::OnCreate() {
  if (auto* player = GetNode().Get<ClipPlayer>())
    player->On("Trigger", *this, [this] { Trigger(); });
}

void CircularMovement::OnUpdate() {
  // Scaled by the frame's time, so the pace does not depend on the frame rate.
  angle += speed * Time::Delta();
  GetNode().SetLocalPosition(
      {center.x + radius * std::cos(angle), center.z + radius * std::sin(angle), 0});
}

void EnableMaskOnEnable::OnEnable() {
  if (mask) mask->SetEnabled(true);
}

}  // namespace boltara
