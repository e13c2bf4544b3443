#include "engine/physics/collider_set.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/placement.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Along the longest side of the still colliders' box. Few enough that building the grid in every
// frame costs little, and enough that a query meets only its neighbours.
constexpr int kMostCellsAlong = 8;
// Building the grid costs about as much as this many queries that look at every collider: a frame
// in which a body or two swing asks only a few.
constexpr int kQueriesBeforeGrid = 8;

void AddWithDescendants(const Node& node, std::vector<const Node*>& nodes) {
  nodes.push_back(&node);
  for (const Node* child : node.Children()) AddWithDescendants(*child, nodes);
}

}  // namespace

ColliderSet& ColliderSet::Get() { return Global<ColliderSet>(); }

void ColliderSet::Add(Collider& collider) {
  _entries.push_back({&collider, &collider.GetNode()});
  _freshLayers = 0;
  // Not in the grid, so it is looked at in every query.
  if (_isStill) _moving.push_back(static_cast<unsigned>(_entries.size() - 1));
}

void ColliderSet::Remove(const Collider& collider) {
  // The grid knows the entries by their places, which this changes.
  EndStillness();
  std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

std::vector<Collider*> ColliderSet::Overlapping(const Bounds& bounds, LayerMask layers) {
  std::vector<Collider*> found;
  if (!_isStill || (!_hasGrid && ++_queriesWithoutGrid <= kQueriesBeforeGrid)) {
    ForEach(layers, [&](Collider& collider, const Bounds& other) {
      if (Overlap(bounds, other)) found.push_back(&collider);
    });
    return found;
  }

  Refresh(layers);
  if (!_hasGrid) BuildGrid();
  _seenAt.resize(_entries.size());
  ++_query;
  std::vector<unsigned> indices;
  const Grid& grid = _grid;
  const glm::ivec3 low = grid.CellOf(bounds.min), high = grid.CellOf(bounds.max);
  for (int z = low.z; z <= high.z; ++z) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const int cell = grid.IndexOf({x, y, z});
        for (unsigned i = grid.starts[cell]; i < grid.starts[cell + 1]; ++i) {
          const unsigned index = grid.entries[i];
          if (std::exchange(_seenAt[index], _query) == _query) continue;
          if (Matches(index, bounds, layers)) indices.push_back(index);
        }
      }
    }
  }
  for (const unsigned index : _moving) {
    if (Matches(index, bounds, layers)) indices.push_back(index);
  }
  std::ranges::sort(indices);
  found.reserve(indices.size());
  for (const unsigned index : indices) found.push_back(_entries[index].collider);
  return found;
}

bool ColliderSet::Matches(unsigned index, const Bounds& bounds, LayerMask layers) const {
  const Entry& entry = _entries[index];
  return (entry.layer & layers) && Overlap(bounds, entry.bounds);
}

void ColliderSet::Refresh(LayerMask layers) {
  const unsigned version = Node::PlacementVersion();
  if (std::exchange(_placementVersion, version) != version) _freshLayers = 0;
  const bool onlyMoving = _isStill && _stillAreFresh;
  if (_isStill && !_stillAreFresh) {
    layers = kAllLayers;
    _stillAreFresh = true;
  }
  if (!(layers & ~_freshLayers)) return;
  _freshLayers |= layers;
  if (onlyMoving) {
    for (const unsigned index : _moving) Refresh(_entries[index], layers);
    return;
  }
  for (Entry& entry : _entries) Refresh(entry, layers);
}

void ColliderSet::Refresh(Entry& entry, LayerMask layers) {
  entry.layer = MaskOf(entry.node->Layer());
  if (!(entry.layer & layers)) return;
  const unsigned pose = entry.node->PoseVersion();
  if (std::exchange(entry.poseVersion, pose) != pose) entry.bounds = entry.collider->WorldBounds();
}

// The still entries are brought up to date when the first query comes, if one does: a body that
// swings freely, or has come to rest, asks nothing.
void ColliderSet::HoldStill(std::span<const Node* const> moving) {
  EndStillness();
  std::vector<const Node*> nodes;
  for (const Node* top : moving) AddWithDescendants(*top, nodes);
  std::ranges::sort(nodes);
  for (unsigned index = 0; index < _entries.size(); ++index) {
    if (std::ranges::binary_search(nodes, _entries[index].node)) _moving.push_back(index);
  }
  _isStill = true;
}

void ColliderSet::EndStillness() {
  _isStill = false;
  _stillAreFresh = false;
  _hasGrid = false;
  _queriesWithoutGrid = 0;
  _moving.clear();
}

// A counting sort of the still entries by the cells that their boxes touch.
void ColliderSet::BuildGrid() {
  _hasGrid = true;
  Grid& grid = _grid;
  std::vector<bool> isMoving(_entries.size());
  for (const unsigned index : _moving) isMoving[index] = true;
  Bounds all{Vec3(0), Vec3(0)};
  bool isFirst = true;
  for (unsigned index = 0; index < _entries.size(); ++index) {
    if (isMoving[index]) continue;
    if (std::exchange(isFirst, false)) all = _entries[index].bounds;
    all.Enclose(_entries[index].bounds);
  }
  constexpr float kSmallestCell = 1e-3f;
  const Vec3 size = all.Size();
  const float longest = std::max({size.x, size.y, size.z});
  grid.origin = all.min;
  grid.cellSize = std::isfinite(longest) ? std::max(longest / kMostCellsAlong, kSmallestCell) : 1;
  grid.cells = glm::ivec3(kMostCellsAlong);
  grid.cells = grid.CellOf(all.max) + 1;
  grid.starts.assign(static_cast<size_t>(grid.cells.x) * grid.cells.y * grid.cells.z + 1, 0);

  const auto forEachCell = [&](unsigned index, auto visit) {
    const Bounds& bounds = _entries[index].bounds;
    const glm::ivec3 low = grid.CellOf(bounds.min), high = grid.CellOf(bounds.max);
    for (int z = low.z; z <= high.z; ++z) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) visit(grid.IndexOf({x, y, z}));
      }
    }
  };
  for (unsigned index = 0; index < _entries.size(); ++index) {
    if (!isMoving[index]) forEachCell(index, [&](int cell) { ++grid.starts[cell + 1]; });
  }
  for (size_t cell = 1; cell < grid.starts.size(); ++cell)
    grid.starts[cell] += grid.starts[cell - 1];
  grid.entries.resize(grid.starts.back());
  std::vector<unsigned> filled(grid.starts.begin(), grid.starts.end() - 1);
  for (unsigned index = 0; index < _entries.size(); ++index) {
    if (!isMoving[index])
      forEachCell(index, [&](int cell) { grid.entries[filled[cell]++] = index; });
  }
}

// Outside the box, the nearest cell at its side: whatever lies there is in that cell too.
glm::ivec3 ColliderSet::Grid::CellOf(Vec3 point) const {
  glm::ivec3 cell(0);
  for (int axis = 0; axis < 3; ++axis) {
    const float place = std::floor((point[axis] - origin[axis]) / cellSize);
    const int last = cells[axis] - 1;
    // Written so that a point that is not a number falls into the first cell.
    if (place > 0) cell[axis] = place < static_cast<float>(last) ? static_cast<int>(place) : last;
  }
  return cell;
}

}  // namespace boltara
