#include "board/mechanics/game_mechanic_lock.h"

#include "board/dovez/dovez.h"
#include "board/mechanics/game_factory.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace boltara {

void GameMechanic_Lock::Init(Dovez& screw) {
  _keys.clear();
  for (const Ref<Dovez>& brother : screw.ScrewsBrother()) {
    if (auto* key = brother->GetNode().Get<GameMechanic_Key>()) {
      _keys.emplace_back(key);
      key->Init(*this);
    }
  }
  _renderer = IGameFactory::Service().CreateLock(GetNode());
}

void GameMechanic_Lock::FeedbackBlocked() { _renderer->ShakeBlocked(); }

void GameMechanic_Lock::Unlock(GameMechanic_Key& key) {
  std::erase(_keys, Ref(key));
  if (!_keys.empty() || !_renderer) return;
  _renderer->burst->Play();
  _renderer->Remove();
  Destroy();
}

void GameMechanic_Key::Init(GameMechanic_Lock& lock) {
  _lock = lock;
  _keyRender = IGameFactory::Service().CreateKey(GetNode());
  GetNode().Get<Dovez>()->RegisterOnFirstMove(*this, [this](Dovez&) {
    if (!std::exchange(_isUnlocked, true)) Run(FlyToLock());
  });
}

Task<> GameMechanic_Key::FlyToLock() {
  constexpr float kArrivalDistance = 0.1f, kApproachRate = 10;
  // From here on it goes with the lock, not with its own screw's flight.
  if (_lock) _keyRender->GetNode().SetParent(_lock->GetNode());
  // Its straight way may lead through the part.
  SetDrawStage(_keyRender->GetNode(), DrawStage::Front);
  while (_lock && _keyRender) {
    Node& key = _keyRender->GetNode();
    const Vec3 target = _lock->GetNode().Position();
    if (glm::distance(key.Position(), target) < kArrivalDistance) break;
    key.SetPosition(Lerp(key.Position(), target, Clamp01(Time::Delta() * kApproachRate)));
    co_await NextFrame();
  }
  Arrive();
  Destroy();
}

void GameMechanic_Key::Arrive() {
  if (_lock) std::exchange(_lock, nullptr)->Unlock(*this);
  if (_keyRender) std::exchange(_keyRender, nullptr)->Remove();
}

// A screw can be gone before its key has landed, which must not keep the lock shut for ever.
void GameMechanic_Key::OnDestroy() {
  if (_isUnlocked) Arrive();
}

}  // namespace boltara
