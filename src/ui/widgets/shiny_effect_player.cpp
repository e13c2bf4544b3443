/*
 * Moves the shine's location from 0 to nearly 1 along a cosine, holds it there for the drawn
 * interval, then draws new values and starts over.
 */
#include "ui/widgets/shiny_effect_player.h"

#include "engine/canvas/shine.h"
#include "engine/core/rng.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// The cosine touches 1 only for an instant, which a frame can step over, so a sweep ends just
// short of it.
constexpr float kEndOfSweep = 0.999f;

}  // namespace

void ShinyEffectPlayer::OnCreate() {
  _shine = GetNode().GetOrAdd<Shine>();
  _shine->location = 0;
  DrawParameters();
  _startTime = Time::Now();
}

void ShinyEffectPlayer::OnUpdate() {
  const double now = Time::Now();
  const double elapsed = now - _startTime - _delay;
  if (elapsed <= 0 || !_shine) return;
  if (!_waiting) {
    _shine->location = static_cast<float>(1 - std::cos(elapsed * _speed)) / 2;
    _waiting = _shine->location >= kEndOfSweep;
    _waitStartTime = now;
  } else if (now - _waitStartTime >= _interval) {
    _waiting = false;
    DrawParameters();
    // Cancels the new delay in the elapsed time, so only the first sweep waits for one.
    _startTime = now - _delay;
  }
}

void ShinyEffectPlayer::DrawParameters() {
  _delay = SharedRng().Range(DelayMin, DelayMax);
  _interval = SharedRng().Range(IntervalMin, IntervalMax);
  _speed = SharedRng().Range(SpeedMin, SpeedMax);
}

}  // namespace boltara
