/*
 * Plays the screw's motions as tweens on three nested nodes, so that leaning, lifting and spinning
 * do not disturb each other. Lift and spin both follow the single value _out, and each wind starts
 * from its current value, so one that was stopped halfway goes on from there without a jump.
 */
#include "board/dovez/dovez_animation.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kLift = 0.5f;
constexpr float kTurnDegrees = -270;
constexpr float kOutSeconds = 0.3f;
constexpr float kInSeconds = 0.35f;
constexpr float kLeanDegrees = 58;
constexpr Vec3 kRattle{0, 0.1f, 0};
constexpr float kRattleSeconds = 0.5f;

}  // namespace

Task<> DovezAnimation::PlayOut() { return Wind(1, kOutSeconds); }

Task<> DovezAnimation::PlayIn() {
  // A lean may still be running on the pivot and would pull against the turn back to upright.
  tween::Kill(*pivot);
  tween::LocalRotate(*pivot, Quat(), kInSeconds).SetEase(Ease::InOutSine);
  return Wind(0, kInSeconds);
}

void DovezAnimation::Lean(float seconds) {
  tween::LocalRotate(*pivot, AngleAxis(kLeanDegrees, kRight), seconds);
}

void DovezAnimation::Shake() {
  tween::Kill(*body);
  tween::LocalMove(*body, Vec3(0), kRattleSeconds).From(kRattle).SetEase(Ease::OutElastic);
}

void DovezAnimation::Stop() {
  tween::Kill(*this);
  tween::Kill(*pivot);
  // The rattle is completed, not killed, so the body ends at its rest position instead of staying
  // offset.
  tween::Complete(*body);
  _isAnimating = false;
}

void DovezAnimation::Reset() {
  Stop();
  pivot->SetLocalRotation(Quat());
  ShowWound(0);
}

Task<> DovezAnimation::Wind(float out, float seconds) {
  _isAnimating = true;
  co_await tween::Value(*this, _out, out, seconds, [this](float value) { ShowWound(value); });
  _isAnimating = false;
}

void DovezAnimation::ShowWound(float out) {
  _out = out;
  // Halfway out, at 0.5, the screw is lifted by 0.25 and turned by -135 degrees.
  root->SetLocalPosition(kUp * kLift * out);
  body->SetLocalRotation(AngleAxis(kTurnDegrees * out, kUp));
}

}  // namespace boltara
