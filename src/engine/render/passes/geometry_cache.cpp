#include "engine/render/passes/geometry_cache.h"

#include <algorithm>
#include <utility>

#include <glm/packing.hpp>

namespace boltara {
namespace {

// The mesh number must directly follow the position, because attribute 0 reads the two as one
// vector of four floats.
struct Vertex {
  Vec3 position;
  float meshNumber;
  Vec3 normal;
  std::uint32_t color;
};

void AppendVertices(const Mesh& mesh, float meshNumber, std::vector<Vertex>& vertices) {
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // Colours and normals may be fewer than positions: the rest get a default Rgba and a normal
    // that points up.
    const Rgba color = i < mesh.colors.size() ? mesh.colors[i] : Rgba{};
    vertices.push_back({mesh.positions[i], meshNumber,
                        i < mesh.normals.size() ? mesh.normals[i] : kUp,
                        glm::packUnorm4x8({color.r, color.g, color.b, color.a})});
  }
}

template <class T>
void Upload(GLenum target, gl::Buffer& buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               GL_STATIC_DRAW);
  buffer.Hold(data.size() * sizeof(T));
}

}  // namespace

Geometry::Geometry(std::vector<MeshPtr> meshes, StandIn standIn) : _meshes(std::move(meshes)) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (std::size_t number = 0; number < _meshes.size(); ++number) {
    const Mesh substitute = standIn ? standIn(*_meshes[number]) : Mesh{};
    const Mesh& mesh = standIn ? substitute : *_meshes[number];
    // Taken before the mesh's vertices are appended, since its indices count from its own first
    // vertex. After a mesh of 24 vertices, index 3 of the next one becomes 27.
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : mesh.indices) indices.push_back(firstVertex + index);
    AppendVertices(mesh, static_cast<float>(number), vertices);
  }
  _indexCount = static_cast<GLsizei>(indices.size());

  // Bound before the uploads, because the vertex array records the index buffer and the attributes
  // that are set while it is bound.
  glBindVertexArray(_array.Id());
  Upload(GL_ARRAY_BUFFER, _vertices, vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices);
  gl::Attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Geometry::Draw(int instances) const {
  glBindVertexArray(_array.Id());
  glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

const Geometry& GeometryCache::Get(const std::vector<MeshPtr>& meshes) {
  const auto found = std::ranges::find_if(
      _entries, [&](const Entry& entry) { return entry.geometry->Meshes() == meshes; });
  Entry& entry = found != _entries.end()
                     ? *found
                     : _entries.emplace_back(std::make_unique<Geometry>(meshes, _standIn));
  entry.used = true;
  // The reference outlives growth of _entries, as the geometry sits behind a pointer, but not a
  // DropUnused that erases its entry.
  return *entry.geometry;
}

void GeometryCache::DropUnused() {
  std::erase_if(_entries, [](const Entry& entry) { return !entry.used; });
  for (Entry& entry : _entries) entry.used = false;
}

}  // namespace boltara
