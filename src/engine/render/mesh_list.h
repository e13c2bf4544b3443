#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace boltara {

class OcclusionMap;

// One draw call: several different meshes, one object each, or many objects of a single mesh.
struct MeshBatch {
  Coverage coverage;
  Shadow shadow;
  std::vector<MeshPtr> meshes;
  int instances;
  int firstObject;  // The batch's objects follow one another in the list's table.

  int ObjectCount() const { return static_cast<int>(meshes.size()) * instances; }
  const Mesh& MeshOf(int object) const { return *meshes[object % meshes.size()]; }
};

// What the vertex shader reads for one object.
struct MeshObject {
  std::array<Vec4, 3> modelViewRows;
  Rgba color;
  Vec4 finish;  // Gloss, rim and lighting.
};

// The meshes of one stage of a frame, sorted into a handful of draw calls. Needs no GL.
class MeshList {
 public:
  void Begin(const Mat4& view);
  // The mesh handle must stay where it is until End.
  void Add(const MeshPtr& mesh, const Material& material, Rgba color, const Mat4& world);
  void End();
  // After End. The batches stay, so that nothing has to be uploaded again.
  void DropHidden(const OcclusionMap& map);

  // In drawing order.
  const std::vector<MeshBatch>& Batches() const { return _batches; }
  const std::vector<MeshObject>& Objects() const { return _objects; }

 private:
  struct Item {
    Coverage coverage;
    Shadow shadow;
    float nearness;  // Equal for all but the translucent.
    const Mesh* mesh;
    int index;
    const MeshPtr* handle;

    auto operator<=>(const Item&) const = default;
  };
  using Items = std::span<const Item>;

  // A group of items that differ in their mesh objects alone.
  struct Group {
    const Item* like;
    int count;
    int start;
  };

  void SortItems();
  int GroupOf(const Item& item, std::size_t slotMask);
  void BatchAlike(Items items);
  void StartBatch(const Item& like, int instances);
  void AppendObjects(Items items);

  Mat4 _view{1};
  std::vector<Item> _items;
  // Kept from frame to frame so that sorting allocates nothing.
  std::vector<Item> _grouped, _blended;
  std::vector<Group> _groups;
  std::vector<int> _groupOfItem, _slots;
  std::vector<MeshObject> _unsorted;
  std::vector<MeshObject> _objects;
  std::vector<MeshBatch> _batches;
};

}  // namespace boltara
