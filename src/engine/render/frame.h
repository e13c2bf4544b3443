#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/render/mesh_list.h"
#include "engine/render/particle_list.h"
#include "engine/render/viewpoint.h"

namespace boltara {

class Camera;

// Meshes and particles that share a camera and a depth buffer.
struct StageContents {
  Viewpoint viewpoint;
  MeshList meshes;
  ParticleList particles;

  bool IsEmpty() const { return meshes.Batches().empty() && particles.Vertices().empty(); }
};

// All that one picture shows, sorted into draw calls. Gathering is the game's own share of drawing,
// and needs no GL. The contents are good until the engine's next step.
struct Frame {
  void Gather(DrawList::Sharpness sharpness);

  const Camera* camera = nullptr;
  StageContents world;
  StageContents front;
  std::vector<StageContents> overlays;
  DrawList canvases;
};

}  // namespace boltara
