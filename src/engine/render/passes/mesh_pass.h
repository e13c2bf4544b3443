#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh_list.h"
#include "engine/render/occlusion_map.h"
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
  int Draw(const MeshList& whole, const Viewpoint& viewpoint, bool shadowed);
  void EndFrame();

 private:
  const MeshList& VisiblePartOf(const MeshList& list, const Viewpoint& viewpoint);
  void UseTableOf(const MeshList& list);
  const gl::Program& ProgramFor(const MeshBatch& batch, bool shadowed) const;
  void Use(const gl::Program& program, const Viewpoint& viewpoint) const;
  int DrawSurfaces(std::span<const MeshBatch> batches, const Viewpoint& viewpoint, bool shadowed);
  int DrawContactShadows(const MeshList& list, const Viewpoint& viewpoint);
  void DrawHull(const MeshBatch& batch, const Viewpoint& viewpoint);

  gl::Program _depth;
  gl::Program _gloss;
  gl::Program _shadowed;
  gl::Program _plain;
  gl::Program _contact;
  gl::Program _hull;
  gl::Texture _table;
  const MeshList* _listInTable = nullptr;
  std::vector<MeshObject> _tableRows;
  ShadowMap _shadowMap;
  GeometryCache _geometries;
  GeometryCache _contactDiscs;
  OcclusionMap _occlusion;
  MeshList _visible;
  bool _inSoftware;
};

}  // namespace boltara
