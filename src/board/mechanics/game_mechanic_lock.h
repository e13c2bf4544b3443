#pragma once

#include <vector>

#include "board/contracts/dovez_blocker.h"
#include "engine/scene/component.h"

namespace boltara {

class GameMechanic_Key;
class GameMechanic_KeyRender;
class GameMechanic_LockRenderer;

// A lock that opens when the keys of all other screws of the same part have reached it.
class GameMechanic_Lock : public Component, public IDovezBlocker {
 public:
  void Init(Dovez& screw) override;
  bool IsBlocked() const override { return !_keys.empty(); }
  void FeedbackBlocked() override;
  void Unlock(GameMechanic_Key& key);

 private:
  std::vector<Ref<GameMechanic_Key>> _keys;
  Ref<GameMechanic_LockRenderer> _renderer;
};

// A key that flies to its lock when the screw that carries it leaves.
class GameMechanic_Key : public Component {
 public:
  void Init(GameMechanic_Lock& lock);

 protected:
  void OnDestroy() override;

 private:
  Task<> FlyToLock();
  void Arrive();

  Ref<GameMechanic_Lock> _lock;
  Ref<GameMechanic_KeyRender> _keyRender;
  bool _isUnlocked = false;
};

}  // namespace boltara
