/*
 * Converts positions and sizes between the screen, a canvas and the world. The conversions pass
 * through viewport coordinates, which run from 0 to 1 across the view. Extents are those of the
 * root canvas, so a nested canvas gives the same results as its root.
 */
#include "ui/helpers/canvas_positioning.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {

namespace CanvasPositioningExtensions {
namespace {

const Camera* OrMain(const Camera* camera) { return camera ? camera : Camera::Main(); }

Node& RootNode(const Canvas& canvas) { return Canvas::RootOf(canvas.GetNode())->GetNode(); }

// The whole screen, in canvas units.
Vec2 Extent(const Canvas& canvas) { return RootNode(canvas).UiRect().Size(); }

Vec3 OnNearPlane(const Camera& camera, Vec2 viewportPoint) {
  return camera.ViewportToWorldPoint({viewportPoint, camera.nearClip});
}

}  // namespace

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition) {
  // Viewport 0.5 is the centre: on an extent 1000 wide, 0.75 gives x 250.
  return {(Vec2(viewportPosition) - 0.5f) * Extent(canvas), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
  return ViewportToCanvasPosition(canvas, {screenPosition / Screen::Size(), 0});
}

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
  camera = OrMain(camera);
  if (!camera) return {};
  return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPosition));
}

Vec3 CanvasObjectToWorldPosition(const Node& canvasObject, const Canvas& canvas,
                                 const Camera* camera) {
  camera = OrMain(camera);
  if (!camera) return {};
  const Vec2 onCanvas = RootNode(canvas).InverseTransformPoint(canvasObject.Position());
  // Undoes ViewportToCanvasPosition: 250 on an extent of 1000 becomes 0.75 again. This needs the
  // root's local origin to be at its centre.
  return OnNearPlane(*camera, onCanvas / Extent(canvas) + 0.5f);
}

Vec2 CanvasObjectToWorldSize(const Node& canvasObject, const Canvas& canvas, const Camera* camera) {
  camera = OrMain(camera);
  if (!camera) return {};
  const RectTransform* rect = canvasObject.FindUiRect();
  // A node without a UI rectangle throws, whereas a missing camera gives zero.
  if (!rect) throw MissingObjectError();
  // A size is a difference, so no 0.5 is added: it is the distance on the near plane between
  // viewport zero and the size's fraction of the extent. A turned camera can make that negative,
  // hence the absolute value.
  return glm::abs(OnNearPlane(*camera, rect->Size() / Extent(canvas)) - OnNearPlane(*camera, {}));
}

}  // namespace CanvasPositioningExtensions

}  // namespace boltara
