#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace boltara {

// What all buttons share: they shrink under the finger, swallow hasty taps, click and vibrate.
class Pressable : public Component, public IPressHandler, public IClickHandler {
 public:
  static constexpr float MinScale = 0.9f;
  static constexpr float ScaleDuration = 0.15f;

  // For a button that does not rest at a scale of 1.
  void SetRestScale(Vec3 restScale);

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;

  // Seconds of real time after an accepted click in which no other is accepted.
  float clickDelay = 0.5f;
  bool scale = true;
  bool playSound = true;
  bool playVibration = true;

 protected:
  // False for a click that comes too soon; otherwise plays its haptic and sound.
  bool AcceptClick();

 private:
  void ScaleTo(Vec3 target);

  Vec3 _originalScale{1};
  bool _isScaling = false;
  double _lastTimeClick = 0;
};

}  // namespace boltara
