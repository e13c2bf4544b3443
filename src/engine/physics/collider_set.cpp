#include "engine/physics/collider_set.h"

#include "engine/core/global.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace boltara {

ColliderSet& ColliderSet::Get() { return Global<ColliderSet>(); }

void ColliderSet::Add(Collider& collider) {
  _entries.push_back({&collider, &collider.GetNode()});
  _freshLayers = 0;
}

void ColliderSet::Remove(const Collider& collider) {
  std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

std::vector<Collider*> ColliderSet::Overlapping(const Bounds& bounds, LayerMask layers) {
  std::vector<Collider*> found;
  ForEach(layers, [&](Collider& collider, const Bounds& other) {
    if (Overlap(bounds, other)) found.push_back(&collider);
  });
  return found;
}

void ColliderSet::Refresh(LayerMask layers) {
  const unsigned version = Node::PlacementVersion();
  if (std::exchange(_placementVersion, version) != version) _freshLayers = 0;
  if (!(layers & ~_freshLayers)) return;
  _freshLayers |= layers;
  for (Entry& entry : _entries) {
    entry.layer = MaskOf(entry.node->Layer());
    if (!(entry.layer & layers)) continue;
    const unsigned pose = entry.node->PoseVersion();
    if (std::exchange(entry.poseVersion, pose) != pose)
      entry.bounds = entry.collider->WorldBounds();
  }
}

}  // namespace boltara
