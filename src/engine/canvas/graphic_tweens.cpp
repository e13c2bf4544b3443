/*
 * Builds tweens from a getter, a setter and an end value, with the component itself as the owner.
 */
#include "engine/canvas/graphic_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace boltara::tween {
namespace {

// Both lambdas keep a reference to the field, so it must be part of the owner or live at least as
// long.
template <class T>
Tween Field(const Object& owner, T& field, T end, float seconds) {
  return To(owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return Field(group, group.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Tint(Graphic& graphic, Rgba color, float seconds) {
  return Field(graphic, graphic.color, color, seconds);
}

// Works through the image's accessors, not a field. The end is clamped, so a target of 1.5 stops
// at 1.
Tween FillAmount(Image& image, float amount, float seconds) {
  return To(
      image, [&image] { return image.FillAmount(); },
      [&image](float value) { image.SetFillAmount(value); }, Clamp01(amount), seconds);
}

}  // namespace boltara::tween
