/*
 * Links two screws so that the first move of either one pulls the other along after a short delay.
 * The magnet with an initTarget adds a second magnet to the target's node, links the two both ways
 * and gives each a particle facing the other. While both exist, each is blocked by whatever blocks
 * the other's idle screw.
 */
#include "board/mechanics/game_mechanic_magnet.h"

#include "board/dovez/dovez.h"
#include "board/mechanics/game_factory.h"
#include "engine/scene/node.h"

namespace boltara {

void GameMechanic_Magnet::Init(Dovez& screw) {
  _dovez = screw;
  screw.RegisterOnFirstMove(*this, [this](Dovez&) {
    if (!std::exchange(_isMoved, true)) Run(PullOther());
  });
  if (!initTarget) return;

  Node& targetNode = initTarget->GetNode();
  auto& twin = targetNode.Add<GameMechanic_Magnet>();
  _otherMagnet = twin;
  twin._otherMagnet = this;
  _particle = IGameFactory::Service().CreateMagnetParticlePositive(GetNode());
  twin._particle = IGameFactory::Service().CreateMagnetParticleNegative(targetNode);
  _particle->Face(targetNode.Position());
  twin._particle->Face(GetNode().Position());
  // Runs after both links and particles are set. The twin's initTarget is empty, so its Init stops
  // at the early return and makes no third magnet.
  twin.Init(*initTarget);
}

bool GameMechanic_Magnet::IsBlocked() const {
  if (!_otherMagnet) return false;
  // One that is on its way out would count the very body that it has just let go.
  const Dovez& other = *_otherMagnet->_dovez;
  return other.State() == DovezState::Idle && other.IsBlocked();
}

Task<> GameMechanic_Magnet::PullOther() {
  constexpr double kPullDelay = 0.1;
  co_await Delay(kPullDelay);
  if (_otherMagnet) _otherMagnet->FollowOther();
  RemoveMagnet();
}

void GameMechanic_Magnet::FollowOther() {
  // Set before TryMove, so that this screw's own first-move callback finds it true and doesn't
  // start a pull back towards the screw that led.
  if (std::exchange(_isMoved, true)) return;
  _dovez->TryMove();
  RemoveMagnet();
}

void GameMechanic_Magnet::RemoveMagnet() {
  if (_particle) _particle->Remove();
  Destroy();
}

}  // namespace boltara
