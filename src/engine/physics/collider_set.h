#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace boltara {

class Collider;
class Node;

// The solid colliders that count, with their world boxes side by side in memory. For a few hundred
// that all move in every frame, running through such a list beats keeping a tree up to date. A box
// is brought up to date only when its layer is asked for.
class ColliderSet {
 public:
  static ColliderSet& Get();

  void Add(Collider& collider);
  void Remove(const Collider& collider);

  // Calls visit(collider, worldBounds), which must not change the scene.
  template <class Visit>
  void ForEach(LayerMask layers, Visit visit) {
    Refresh(layers);
    for (const Entry& entry : _entries) {
      if (entry.layer & layers) visit(*entry.collider, entry.bounds);
    }
  }
  std::vector<Collider*> Overlapping(const Bounds& bounds, LayerMask layers);

 private:
  struct Entry {
    Collider* collider;
    const Node* node;
    LayerMask layer = 0;
    unsigned poseVersion = 0;
    Bounds bounds;
  };

  void Refresh(LayerMask layers);

  std::vector<Entry> _entries;
  unsigned _placementVersion = 0;
  LayerMask _freshLayers = 0;
};

}  // namespace boltara
