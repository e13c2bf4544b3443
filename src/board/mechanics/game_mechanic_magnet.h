#pragma once

#include "board/contracts/dovez_blocker.h"
#include "engine/scene/component.h"

namespace boltara {

class GameMechanic_MagnetParticle;

// One of two screws that leave together. The level places one, which makes its twin.
class GameMechanic_Magnet : public Component, public IDovezBlocker {
 public:
  void Init(Dovez& screw) override;
  // A body lies over the other screw.
  bool IsBlocked() const override;
  void FeedbackBlocked() override {}

  // Empty on the twin.
  Ref<Dovez> initTarget;

 private:
  Task<> PullOther();
  void FollowOther();
  void RemoveMagnet();

  Ref<Dovez> _dovez;
  Ref<GameMechanic_Magnet> _otherMagnet;
  Ref<GameMechanic_MagnetParticle> _particle;
  bool _isMoved = false;
};

}  // namespace boltara
