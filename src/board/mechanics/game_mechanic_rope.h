#pragma once

#include "board/contracts/dovez_blocker.h"
#include "engine/scene/component.h"

namespace boltara {

class FixedJoint;

// A rope between two screws. How it blocks is undecided, so a level that has one fails to build.
class GameMechanic_Rope : public Component, public IDovezBlocker {
 public:
  void Init(Dovez& screw) override;
  bool IsBlocked() const override { return isBlocked; }
  void FeedbackBlocked() override {}

  Ref<Dovez> dovez1, dovez2;
  Ref<FixedJoint> joint1, joint2;
  bool isBlocked = false;

 protected:
  void OnStart() override;
};

}  // namespace boltara
