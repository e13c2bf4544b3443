/*
 * Stores a fade as two values, a start time and a length, and works out the factor whenever it is
 * asked for, so no update per frame is needed.
 */
#include "engine/canvas/graphic.h"

#include "engine/core/time.h"

namespace boltara {

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  const double now = ignoreTimeScale ? Time::Real() : Time::Now();
  // The current factor is read before the old fade is replaced, so a fade begun halfway through
  // another carries on without a jump.
  _crossFade = {CrossFadedAlpha(), alpha, now, seconds, ignoreTimeScale};
}

float Graphic::CrossFadedAlpha() const {
  // Also keeps the division below from a zero length.
  if (_crossFade.seconds <= 0) return _crossFade.to;
  const double elapsed = (_crossFade.inRealTime ? Time::Real() : Time::Now()) - _crossFade.start;
  const float progress = Clamp01(static_cast<float>(elapsed) / _crossFade.seconds);
  return Lerp(_crossFade.from, _crossFade.to, progress);
}

}  // namespace boltara
