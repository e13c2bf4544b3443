#pragma once

#include "board/contracts/dovez_blocker.h"
#include "engine/scene/component.h"

namespace boltara {

class GameMechanic_IceRender;

// Ice that loses a layer whenever another screw of the same part leaves.
class GameMechanic_Ice : public Component, public IDovezBlocker {
 public:
  static constexpr int IceCount = 3;

  void Init(Dovez& screw) override;
  bool IsBlocked() const override { return _currentIceCount > 0; }
  void FeedbackBlocked() override;

 private:
  void Melt();

  Ref<GameMechanic_IceRender> _render;
  int _currentIceCount = 0;
};

}  // namespace boltara
