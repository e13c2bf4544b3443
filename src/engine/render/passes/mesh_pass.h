#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh_list.h"
#include "engine/render/passes/geometry_cache.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/viewpoint.h"

namespace boltara {

// Draws mesh lists with GL. Each drawing function returns its number of draw calls.
class MeshPass {
 public:
  MeshPass();

  // Before anything else of the frame, so that the screen's target is left only once.
  int CastShadows(const MeshList& list, const Viewpoint& viewpoint);
  int Draw(const MeshList& list, const Viewpoint& viewpoint, bool shadowed);
  void EndFrame();

 private:
  void UseTableOf(const MeshList& list);
  void UseLit(const gl::Program& program, const Viewpoint& viewpoint) const;
  void DrawHull(const MeshBatch& batch, const Viewpoint& viewpoint);
  void DrawBatch(const gl::Program& program, const MeshBatch& batch);

  gl::Program _depth;
  gl::Program _lit;
  gl::Program _shadowed;
  gl::Program _hull;
  gl::Texture _table;
  const MeshList* _listInTable = nullptr;
  std::vector<MeshObject> _tableRows;
  ShadowMap _shadowMap;
  GeometryCache _geometries;
};

}  // namespace boltara
