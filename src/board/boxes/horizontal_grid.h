#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

// Spaces its node's active children evenly along x, centred on the node.
class HorizontalGrid : public Component {
 public:
  explicit HorizontalGrid(float space = 1.5f) : space(space) {}

  std::vector<Node*> GetActiveChilds() const;
  void RepositionNow();
  void RepositionSmooth();
  // One space to the right of the last child.
  Vec3 GetNextPosition() const;
  Vec3 GetNextWorldPosition() const;

  static constexpr float kSlideSeconds = 0.2f;

  // From centre to centre.
  float space;

 private:
  float PlaceOf(size_t index, size_t count) const;
};

}  // namespace boltara
