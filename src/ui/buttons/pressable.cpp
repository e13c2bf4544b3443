/*
 * Animates the press and decides which clicks count; subclasses call AcceptClick before they act
 * on a click.
 */
#include "ui/buttons/pressable.h"

#include <utility>

#include "contracts/audio.h"
#include "contracts/vibration.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

void Pressable::SetRestScale(Vec3 restScale) {
  _originalScale = restScale;
  GetNode().SetLocalScale(restScale);
}

void Pressable::OnPointerDown(const PointerEvent&) {
  if (!scale) return;
  _isScaling = true;
  // A rest scale of 1 shrinks to 0.9 in x and y, while z goes to 1.
  ScaleTo({Vec2(_originalScale) * MinScale, 1});
}

void Pressable::OnPointerUp(const PointerEvent&) {
  // Only a release whose press shrank the button restores it, even if scale was switched off
  // meanwhile.
  if (std::exchange(_isScaling, false)) ScaleTo(_originalScale);
}

bool Pressable::AcceptClick() {
  // With a delay of 0.5, a click accepted at 10.0 blocks others until 10.5. Refused clicks do not
  // lengthen the wait.
  if (Time::Real() < _lastTimeClick + clickDelay) return false;
  _lastTimeClick = Time::Real();
  if (auto* vibration = Services::TryGet<IVibrationService>(); vibration && playVibration) {
    vibration->PlayVibrationClick();
  }
  if (auto* audio = Services::TryGet<IAudioService>(); audio && playSound) audio->PlaySoundClick();
  return true;
}

void Pressable::ScaleTo(Vec3 target) {
  tween::Kill(GetNode());
  tween::Scale(GetNode(), target, ScaleDuration);
}

}  // namespace boltara
