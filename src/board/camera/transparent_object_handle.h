#pragma once

#include "contracts/boosters.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

class ITransparentable;

// Makes the body under a finger that is held still see-through, until the finger is lifted.
class TransparentObjectHandle : public Component, public Needs<IBoosterService*> {
 public:
  static constexpr float DistanceThreshold = 30;  // Pixels.
  static constexpr float TimeDelay = 0.05f;

  void Init(IBoosterService* boosterService) override { _boosterService = boosterService; }
  // Nothing turns see-through for the rest of this press.
  void Interrupt() { _interrupt = true; }

 protected:
  void OnEnable() override { _press = false; }
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Press();
  bool IsHeldStill() const;
  void Release();

  Ref<IBoosterService> _boosterService;
  Ref<ITransparentable> _currentObject;
  bool _press = false;
  bool _interrupt = false;
  bool _showed = false;
  Vec2 _pressMousePosition;
  double _timePress = 0;
};

}  // namespace boltara
