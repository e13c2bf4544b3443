#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

// An endless motion in real time. It is laid over the node's pose late in each frame, so layouts,
// tweens and a button's press may go on moving the node; disabling it puts the node at rest.
class IdleMotion : public Component {
 public:
  IdleMotion(float amount, float period) : amount(amount), period(period) {}

  float amount;
  // In seconds.
  float period;

 protected:
  // The one number of the pose that moves.
  virtual float Read() const = 0;
  virtual void Write(float value) = 0;
  // Its value at a phase, which runs from 0 to 1.
  virtual float Displace(float rest, float phase) const;

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  float _phase = 0;
  float _rest = 0;
  std::optional<float> _written;
};

// Grows by the fraction `amount` and shrinks back.
class PulseMotion final : public IdleMotion {
 public:
  using IdleMotion::IdleMotion;

 protected:
  float Read() const override;
  void Write(float value) override;
  float Displace(float rest, float phase) const override;
};

// Floats `amount` units up and down.
class BobMotion final : public IdleMotion {
 public:
  using IdleMotion::IdleMotion;

 protected:
  float Read() const override;
  void Write(float value) override;
};

// Leans `amount` degrees to each side.
class SwayMotion : public IdleMotion {
 public:
  using IdleMotion::IdleMotion;

 protected:
  float Read() const override;
  void Write(float value) override;
};

// Turns clockwise.
class SpinMotion final : public SwayMotion {
 public:
  explicit SpinMotion(float secondsPerTurn) : SwayMotion(-360, secondsPerTurn) {}

 protected:
  float Displace(float rest, float phase) const override;
};

}  // namespace boltara
