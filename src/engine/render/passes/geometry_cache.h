#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace boltara {

// Makes the mesh that is drawn in the place of another.
using StandIn = Mesh (*)(const Mesh&);

// Several meshes in one vertex buffer. Each vertex knows the number of its mesh, by which the
// shader finds its object, so the meshes move freely though they are drawn by one call.
class Geometry {
 public:
  Geometry(std::vector<MeshPtr> meshes, StandIn standIn);

  const std::vector<MeshPtr>& Meshes() const { return _meshes; }
  void Draw(int instances) const;

 private:
  std::vector<MeshPtr> _meshes;
  gl::VertexArray _array;
  gl::Buffer _vertices;
  gl::Buffer _indices;
  GLsizei _indexCount = 0;
};

// Keeps each Geometry for as long as frames go on asking for it.
class GeometryCache {
 public:
  explicit GeometryCache(StandIn standIn = nullptr) : _standIn(standIn) {}

  const Geometry& Get(const std::vector<MeshPtr>& meshes);
  void DropUnused();

 private:
  struct Entry {
    std::unique_ptr<Geometry> geometry;
    bool used = true;
  };

  StandIn _standIn;
  std::vector<Entry> _entries;
};

}  // namespace boltara
