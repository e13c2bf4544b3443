#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace boltara {

class Collider;
class Node;

// The solid colliders that count, with their world boxes side by side in memory. For a few hundred
// that all move in every frame, running through such a list beats keeping a tree up to date. A box
// is brought up to date only when its layer is asked for.
//
// While the dynamic bodies take their steps, nothing else moves. For that time the others are put
// in a grid once, when the queries of the steps turn out to be many, and each then looks only at
// its own neighbourhood.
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
  // In the order of ForEach.
  std::vector<Collider*> Overlapping(const Bounds& bounds, LayerMask layers);

  // While it lives, only the colliders on or under these nodes may move.
  class Stillness {
   public:
    explicit Stillness(std::span<const Node* const> moving) { Get().HoldStill(moving); }
    ~Stillness() { Get().EndStillness(); }
    Stillness(const Stillness&) = delete;
    Stillness& operator=(const Stillness&) = delete;
  };

 private:
  struct Entry {
    Collider* collider;
    const Node* node;
    LayerMask layer = 0;
    unsigned poseVersion = 0;
    Bounds bounds;
  };

  // The entries that stand still, by the cells of a box about them all.
  struct Grid {
    Vec3 origin;
    float cellSize = 1;
    glm::ivec3 cells{0};
    std::vector<unsigned> starts;  // Into `entries`, one for each cell and one more.
    std::vector<unsigned> entries;

    glm::ivec3 CellOf(Vec3 point) const;
    int IndexOf(glm::ivec3 cell) const { return (cell.z * cells.y + cell.y) * cells.x + cell.x; }
  };

  void Refresh(LayerMask layers);
  static void Refresh(Entry& entry, LayerMask layers);
  void HoldStill(std::span<const Node* const> moving);
  void EndStillness();
  void BuildGrid();
  bool Matches(unsigned index, const Bounds& bounds, LayerMask layers) const;

  std::vector<Entry> _entries;
  unsigned _placementVersion = 0;
  LayerMask _freshLayers = 0;

  bool _isStill = false;
  bool _stillAreFresh = false;
  std::vector<unsigned> _moving;  // While still, the entries that may move.
  Grid _grid;
  bool _hasGrid = false;
  int _queriesWithoutGrid = 0;
  std::vector<unsigned> _seenAt;  // The query that last found each entry.
  unsigned _query = 0;
};

}  // namespace boltara
