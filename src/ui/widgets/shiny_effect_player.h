#pragma once

#include "engine/scene/component.h"

namespace boltara {

class Shine;

// Sweeps its node's Shine across again and again, at chance speeds and intervals.
class ShinyEffectPlayer : public Component {
 public:
  static constexpr float DelayMin = 0.5f, DelayMax = 1.5f;
  static constexpr float IntervalMin = 1, IntervalMax = 2;
  static constexpr float SpeedMin = 0.5f, SpeedMax = 1.5f;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void DrawParameters();

  Ref<Shine> _shine;
  float _delay = 0;
  float _interval = 0;
  float _speed = 0;
  double _startTime = 0;
  bool _waiting = false;
  double _waitStartTime = 0;
};

}  // namespace boltara
