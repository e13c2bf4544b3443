#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace boltara {

class Collider;

// Follows the colliders around one trigger. It works in the trigger's own space, so it does not
// matter which of the two moves.
class TriggerWatch {
 public:
  explicit TriggerWatch(Collider& trigger) : _trigger(trigger) {}

  Collider* Trigger() const { return _trigger.Get(); }
  // Those that were outside at the last call and have touched the trigger since.
  std::vector<Collider*> FindEntries();

 private:
  struct Sighting {
    Vec3 center;
    bool isInside = false;
    int round = 0;
  };

  Ref<Collider> _trigger;
  std::unordered_map<int, Sighting> _sightings;
  int _round = 0;
};

}  // namespace boltara
