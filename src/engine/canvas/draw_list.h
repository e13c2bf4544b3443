#pragma once

#include <span>
#include <vector>

#include "engine/canvas/canvas_vertex.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/core/math.h"

namespace boltara {

class Camera;

// A run of quads that takes one draw call.
struct CanvasBatch {
  // Null for the overlays.
  const Camera* camera;
  // Takes the vertices to the canvas's plane before that camera.
  Mat4 screenToWorld;
  int sortOrder;
  int firstQuad;
  int quadCount;
};

// All that the canvases show in one frame, as quads. Gathering needs no GL.
class DrawList {
 public:
  enum class Sharpness {
    // When many pictures are new, some start blurred and sharpen over the next frames.
    Progressive,
    // Whatever it costs: for a screenshot.
    Full,
  };

  void Gather(Sharpness sharpness = Sharpness::Progressive);

  std::span<const CanvasVertex> Vertices() const { return _vertices; }
  std::span<const CanvasBatch> Batches() const { return _batches; }
  // Whether an overlay leaves nothing to be seen of the main camera's view.
  bool HidesCamera() const { return _hidesCamera; }

 private:
  void PaintAll();

  std::vector<VisibleGraphic> _graphics;
  std::vector<CanvasVertex> _vertices;
  std::vector<CanvasBatch> _batches;
  bool _hidesCamera = false;
};

}  // namespace boltara
