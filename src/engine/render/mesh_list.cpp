#include "engine/render/mesh_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>

#include "engine/render/occlusion_map.h"

namespace boltara {
namespace {

// Repeats of a mesh get a call of their own when merging them would copy this many vertices.
constexpr std::size_t kWorthInstancing = 2000;
constexpr std::size_t kMaxInstancedMeshes = 4;

// Cuts the items into stretches that `same` holds together.
template <class T>
std::vector<std::span<const T>> Stretches(std::span<const T> items, auto same) {
  std::vector<std::span<const T>> stretches;
  for (auto first = items.begin(); first != items.end();) {
    const auto last =
        std::find_if_not(first, items.end(), [&](auto& x) { return same(*first, x); });
    stretches.emplace_back(first, last);
    first = last;
  }
  return stretches;
}

}  // namespace

void MeshList::Begin(const Mat4& view) {
  _view = view;
  _items.clear();
  _unsorted.clear();
  _objects.clear();
  _batches.clear();
}

void MeshList::Add(const MeshPtr& mesh, const Material& material, Rgba color, const Mat4& world) {
  if (!mesh || mesh->indices.empty()) return;
  const Mat4 rows = glm::transpose(_view * world);
  const float nearness = material.coverage == Coverage::Translucent
                             ? -glm::dot(rows[2], Vec4(mesh->bounds.Center(), 1))
                             : 0;
  _items.push_back({material.coverage, material.shadow, std::isnan(nearness) ? 0 : nearness,
                    mesh.get(), static_cast<int>(_unsorted.size()), &mesh});
  _unsorted.push_back({{rows[0], rows[1], rows[2]},
                       color * material.color,
                       {material.gloss, material.rim, material.lighting, 0}});
}

void MeshList::End() {
  SortItems();
  const auto alike = [](const Item& a, const Item& b) {
    return a.coverage == b.coverage && a.shadow == b.shadow;
  };
  for (const Items items : Stretches<Item>(_items, alike)) BatchAlike(items);
}

// The order of a full sort, in one pass: all but the translucent are alike in nearness, and fall
// into a few groups of one kind of surface and one mesh, in which the items keep the order they
// came in. Only the groups and the translucent are sorted.
void MeshList::SortItems() {
  _grouped.clear();
  _blended.clear();
  _groups.clear();
  _groupOfItem.clear();
  _slots.assign(std::bit_ceil(std::max<std::size_t>(2 * _items.size(), 16)), -1);
  for (const Item& item : _items) {
    if (item.coverage == Coverage::Translucent) {
      _blended.push_back(item);
      _groupOfItem.push_back(-1);
    } else {
      _groupOfItem.push_back(GroupOf(item, _slots.size() - 1));
    }
  }
  std::vector<int>& order = _slots;  // Free again.
  order.resize(_groups.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&](int a, int b) { return *_groups[a].like < *_groups[b].like; });
  int start = 0;
  for (const int group : order) {
    _groups[group].start = start;
    start += _groups[group].count;
  }
  _grouped.resize(start);
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (_groupOfItem[i] >= 0) _grouped[_groups[_groupOfItem[i]].start++] = _items[i];
  }
  std::ranges::sort(_blended);
  _items.clear();
  std::ranges::merge(_grouped, _blended, std::back_inserter(_items));
}

int MeshList::GroupOf(const Item& item, std::size_t slotMask) {
  constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;  // Fibonacci hashing.
  constexpr int kKinds = 4;
  const std::uint64_t kind =
      std::to_underlying(item.coverage) * kKinds + std::to_underlying(item.shadow);
  const std::uint64_t hash =
      (((reinterpret_cast<std::uintptr_t>(item.mesh) / alignof(Mesh)) ^ (kind << 48)) * kSpread) >>
      32;
  for (std::size_t slot = hash & slotMask;; slot = (slot + 1) & slotMask) {
    int& group = _slots[slot];
    if (group < 0) {
      group = static_cast<int>(_groups.size());
      _groups.push_back({&item, 0, 0});
    }
    Group& found = _groups[group];
    if (found.like->mesh == item.mesh && found.like->coverage == item.coverage &&
        found.like->shadow == item.shadow) {
      ++found.count;
      return group;
    }
  }
}

void MeshList::DropHidden(const OcclusionMap& map) {
  for (MeshBatch& batch : _batches) {
    const auto objects = std::span(_objects).subspan(batch.firstObject, batch.ObjectCount());
    if (batch.meshes.size() == 1) {
      const auto hidden = std::ranges::remove_if(
          objects, [&](const MeshObject& object) { return map.Hides(batch.MeshOf(0), object); });
      batch.instances -= static_cast<int>(hidden.size());
      continue;
    }
    // One of several merged meshes cannot be left out, but it can shrink to nothing.
    for (int i = 0; i < batch.ObjectCount(); ++i) {
      if (map.Hides(batch.MeshOf(i), objects[i])) objects[i].modelViewRows = {};
    }
  }
}

void MeshList::BatchAlike(Items items) {
  const auto runs = Stretches(items, [](const Item& a, const Item& b) { return a.mesh == b.mesh; });
  const auto copiedVertices = [](Items run) {
    return (run.size() - 1) * run.front().mesh->positions.size();
  };

  std::vector<Items> instanced;
  if (items.front().coverage != Coverage::Translucent) {  // Which must keep their order.
    std::ranges::copy_if(runs, std::back_inserter(instanced),
                         [&](Items run) { return copiedVertices(run) >= kWorthInstancing; });
    std::ranges::sort(instanced, std::greater(), copiedVertices);
    instanced.resize(std::min(instanced.size(), kMaxInstancedMeshes));
  }

  // The merged meshes are the large ones: drawn first, they spare the shading of what they hide.
  if (instanced.size() < runs.size()) StartBatch(items.front(), 1);
  for (const Items run : runs) {
    if (std::ranges::any_of(instanced, [&](Items x) { return x.data() == run.data(); })) continue;
    _batches.back().meshes.insert(_batches.back().meshes.end(), run.size(), *run.front().handle);
    AppendObjects(run);
  }
  for (const Items run : instanced) {
    StartBatch(run.front(), static_cast<int>(run.size()));
    _batches.back().meshes.push_back(*run.front().handle);
    AppendObjects(run);
  }
}

void MeshList::StartBatch(const Item& like, int instances) {
  _batches.push_back(
      {like.coverage, like.shadow, {}, instances, static_cast<int>(_objects.size())});
}

void MeshList::AppendObjects(Items items) {
  for (const Item& item : items) _objects.push_back(_unsorted[item.index]);
}

}  // namespace boltara
