#pragma once

#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"

namespace boltara::Extension {

// The tween's target is the image.
inline Tween DOFillAmount(SlicedFilledImage& target, float endValue, float duration) {
  return tween::FillAmount(target, Clamp01(endValue), duration);
}

}  // namespace boltara::Extension
