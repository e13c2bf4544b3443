/*
 * Lays a periodic offset over one number of a node's pose. Each late update reads that number,
 * takes it as the new rest value if something else has changed it, and writes the displaced value.
 * Subclasses choose the number through Read and Write, and the curve through Displace.
 */
#include "ui/theme/idle_motion.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

float IdleMotion::Displace(float rest, float phase) const {
  return rest + amount * std::sin(phase * kFullTurn);
}

void IdleMotion::OnLateUpdate() {
  if (period <= 0) return;
  // Also true on the first update, when nothing has been written yet.
  if (Read() != _written) _rest = Read();
  _phase = std::fmod(_phase + Time::RealDelta() / period, 1.0f);
  Write(Displace(_rest, _phase));
  // Reads back instead of keeping the value, since an angle may return from the rotation slightly
  // different and would pass for a foreign change.
  _written = Read();
}

void IdleMotion::OnDisable() {
  if (Read() == _written) Write(_rest);
  _written.reset();
  _phase = 0;
}

float PulseMotion::Read() const { return GetNode().LocalScale().y; }

void PulseMotion::Write(float value) {
  const Vec3 scale = GetNode().LocalScale();
  // Keeps a mirrored node mirrored.
  GetNode().SetLocalScale({std::copysign(value, scale.x), value, scale.z});
}

float PulseMotion::Displace(float rest, float phase) const {
  // With amount 0.05 the factor goes from 1 at phase 0 to 1.05 at phase 0.5 and back.
  return rest * (1 + amount * (1 - std::cos(phase * kFullTurn)) / 2);
}

float BobMotion::Read() const { return GetNode().UiRect().AnchoredPosition().y; }

void BobMotion::Write(float value) {
  RectTransform& rect = GetNode().UiRect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
}

float SwayMotion::Read() const { return EulerAngles(GetNode().LocalRotation()).z; }
void SwayMotion::Write(float value) { GetNode().SetLocalRotation(Euler({0, 0, value})); }

// The jump from phase 1 to 0 is a whole turn and does not show.
float SpinMotion::Displace(float rest, float phase) const { return rest + amount * phase; }

}  // namespace boltara
