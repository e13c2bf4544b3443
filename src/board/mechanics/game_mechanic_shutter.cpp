/*
 * Blocks its screw while closed and flips between open and closed each time a screw from
 * ScrewsBrother makes its first move. When its own screw moves, the look and the component go.
 */
#include "board/mechanics/game_mechanic_shutter.h"

#include "board/dovez/dovez.h"
#include "board/mechanics/game_factory.h"

namespace boltara {

void GameMechanic_Shutter::Init(Dovez& screw) {
  _renderer = IGameFactory::Service().CreateShutter(GetNode());
  screw.RegisterOnFirstMove(*this, [this](Dovez&) {
    _renderer->Remove();
    Destroy();
  });
  for (const Ref<Dovez>& brother : screw.ScrewsBrother()) {
    brother->RegisterOnFirstMove(*this, [this](Dovez&) {
      // IsBlocked still reads the old state here, so Close turns into Open and Open into Close.
      SetState(IsBlocked() ? EShutterState::Open : EShutterState::Close);
    });
  }
  // Needs the renderer created above, since SetState moves the doors at once.
  SetState(initState);
}

void GameMechanic_Shutter::FeedbackBlocked() { _renderer->ShakeBlocked(); }

void GameMechanic_Shutter::SetState(EShutterState state) {
  _currentState = state;
  IsBlocked() ? _renderer->Close() : _renderer->Open();
}

}  // namespace boltara
