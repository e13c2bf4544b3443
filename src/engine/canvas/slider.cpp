/*
 * Turns a press or a drag into a value between two limits and shows it by moving anchors. Both
 * pointer handlers lead through Pick to SetValue, and changes to _value go through
 * SetValueWithoutNotify, which clamps it and redraws, so the parts follow it.
 */
#include "engine/canvas/slider.h"

#include <cmath>

#include "engine/scene/node.h"

namespace boltara {
namespace {

void AnchorOnAxis(Node& node, Axis axis, float from, float to) {
  RectTransform& rect = node.UiRect();
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // The lower limit is applied last, so it wins if the limits are crossed.
  _value = std::max(std::min(value, maxValue), minValue);
  ShowValue();
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? Clamp01((_value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnPointerDown(const PointerEvent& pointer) { Pick(pointer.position); }
void Slider::OnDrag(const PointerEvent& pointer) { Pick(pointer.position); }
void Slider::OnEnable() { SetValueWithoutNotify(_value); }

void Slider::Pick(Vec2 screenPoint) {
  // The handle's anchors are fractions of its parent, so the touch is measured over that same
  // node.
  Node& track = handle ? *handle->Parent() : GetNode();
  const Rect rect = track.UiRect().LocalRect();
  if (rect.Size()[axis] <= 0) return;
  const float along = (ScreenToLocal(track, screenPoint) - rect.min)[axis] / rect.Size()[axis];
  SetValue(Lerp(minValue, maxValue, along));
}

void Slider::ShowValue() {
  if (fill) AnchorOnAxis(*fill, axis, 0, NormalizedValue());
  if (handle) AnchorOnAxis(*handle, axis, NormalizedValue(), NormalizedValue());
}

}  // namespace boltara
