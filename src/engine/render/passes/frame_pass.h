#pragma once

#include <optional>

#include "engine/canvas/canvas_pass.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/particle_pass.h"

namespace boltara {

struct Frame;
struct StageContents;

// Draws a whole frame into the bound target. It lives while the surface's context is current.
class FramePass {
 public:
  // Returns the number of draw calls.
  int Draw(const Frame& frame);

 private:
  int DrawCameraView(const Frame& frame);
  int DrawStage(const StageContents& stage, bool shadowed);
  int DrawOverAll(const StageContents& stage);

  // Its programs are the slowest part of a first frame, which seldom has a mesh: they are made for
  // the first frame that has one, or else for the frame after the first.
  std::optional<MeshPass> _meshes;
  bool _hasDrawn = false;
  ParticlePass _particles;
  CanvasPass _canvases;
};

}  // namespace boltara
