#pragma once

#include "engine/core/math.h"

namespace boltara {

class Camera;
class Canvas;
class Node;

// Canvas positions count canvas units from the canvas's centre. A null camera means the main one;
// when there is none either, the answer is zero.
namespace CanvasPositioningExtensions {

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition,
                           const Camera* camera = nullptr);

// What the UI object covers of the camera's near clip plane.
Vec3 CanvasObjectToWorldPosition(const Node& canvasObject, const Canvas& canvas,
                                 const Camera* camera = nullptr);
Vec2 CanvasObjectToWorldSize(const Node& canvasObject, const Canvas& canvas,
                             const Camera* camera = nullptr);

}  // namespace CanvasPositioningExtensions

}  // namespace boltara
