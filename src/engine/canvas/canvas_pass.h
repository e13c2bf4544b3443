#pragma once

#include <climits>
#include <memory>

#include "engine/core/math.h"

namespace boltara {

class Camera;
class DrawList;

// Draws a DrawList with GL, into the bound framebuffer and its viewport. It lives while the
// surface's context is current.
//
// Drawing turns on premultiplied blending, turns off culling and depth writes, and leaves the depth
// test as the caller set it. Both kinds return their number of draw calls.
class CanvasPass {
 public:
  CanvasPass();
  ~CanvasPass();

  // Once a frame, after DrawList::Gather: sends the quads and the atlas's new pictures.
  void Upload(const DrawList& list);

  // The canvases that stand before a camera, from one sort order up to but without another.
  int Draw(const Camera& camera, const Mat4& viewProjection, int fromOrder = INT_MIN,
           int toOrder = INT_MAX);
  int DrawOverlays();

 private:
  struct Resources;
  std::unique_ptr<Resources> _resources;
};

}  // namespace boltara
