#pragma once

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

// A value that is picked along its node, rising to the right or upwards.
class Slider : public Component, public IPressHandler, public IDragHandler {
 public:
  float Value() const { return _value; }
  // Kept between the limits; a change raises onValueChanged.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

  Axis axis = kAxisX;
  float minValue = 0, maxValue = 1;
  // Both are optional, and are moved by their anchors over the length of their parents.
  Ref<Node> fill, handle;
  Signal<float> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void Pick(Vec2 screenPoint);
  void ShowValue();

  float _value = 0;
};

}  // namespace boltara
