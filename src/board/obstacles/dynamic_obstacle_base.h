#pragma once

#include "board/obstacles/obstacle.h"

namespace boltara {

class HingeJoint;

// A body that swings on its last screw before it falls.
class DynamicObstacleBase : public Obstacle {
 public:
  enum class State { Kinematic = 0, Joint = 1, Free = 2 };

  void StartGame() override;
  void CheckValid() override {}
  int GetObstacleLayerMask() const override;
  void UnJoin(Dovez& screw, bool isGhost) override;

  State GetState() const { return _state; }
  void SetParkinson(bool parkinson) { isParkinsonPhysic = parkinson; }

  // Such a body never swings.
  bool isParkinsonPhysic = false;

 protected:
  void OnUpdate() override;
  void Free() override;

 private:
  void CreateHingeJoin(Dovez& screw);

  State _state = State::Kinematic;
  float _lastLossyScale = 1;
  Ref<HingeJoint> _hinge;
  Ref<Dovez> _hingeScrew;
};

}  // namespace boltara
