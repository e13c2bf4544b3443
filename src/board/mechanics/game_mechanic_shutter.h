#pragma once

#include "board/contracts/dovez_blocker.h"
#include "engine/scene/component.h"

namespace boltara {

class GameMechanic_ShutterRenderer;

// A shutter that opens or closes whenever another screw of the same part leaves.
class GameMechanic_Shutter : public Component, public IDovezBlocker {
 public:
  enum class EShutterState { Open = 0, Close = 1 };

  void Init(Dovez& screw) override;
  bool IsBlocked() const override { return _currentState == EShutterState::Close; }
  void FeedbackBlocked() override;

  EShutterState initState = EShutterState::Close;

 private:
  void SetState(EShutterState state);

  EShutterState _currentState = EShutterState::Open;
  Ref<GameMechanic_ShutterRenderer> _renderer;
};

}  // namespace boltara
