#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace boltara {

class CanvasGroup;
class Graphic;
class Image;

// The target of each of these tweens is the component, not its node.
namespace tween {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Rgba color, float seconds);
Tween FillAmount(Image& image, float amount, float seconds);

}  // namespace tween
}  // namespace boltara
