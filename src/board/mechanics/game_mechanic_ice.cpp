/*
 * Counts down from IceCount as the screws in ScrewsBrother make their first moves, and blocks its
 * own screw until the count reaches zero. With 3 layers, the first two moves show 2 and then 1,
 * and the third removes the look and the component.
 */
#include "board/mechanics/game_mechanic_ice.h"

#include "board/dovez/dovez.h"
#include "board/mechanics/game_factory.h"
#include "engine/render/particle_system.h"

namespace boltara {

void GameMechanic_Ice::Init(Dovez& screw) {
  _render = IGameFactory::Service().CreateIce(GetNode());
  _currentIceCount = IceCount;
  _render->ShowCount(_currentIceCount);
  for (const Ref<Dovez>& brother : screw.ScrewsBrother()) {
    brother->RegisterOnFirstMove(*this, [this](Dovez&) { Melt(); });
  }
}

void GameMechanic_Ice::FeedbackBlocked() { _render->ShakeBlocked(); }

void GameMechanic_Ice::Melt() {
  // Keeps the count from going negative and the look from being removed twice.
  if (_currentIceCount == 0) return;
  _render->ShowCount(--_currentIceCount);
  _render->burst->Play();
  if (_currentIceCount > 0) return;
  _render->Remove();
  Destroy();
}

}  // namespace boltara
