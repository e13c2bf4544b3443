/*
 * Measures an orthographic camera's view and tests whether it sees a renderer's bounds.
 */
#include "ui/helpers/camera_helpers.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace boltara {

namespace CameraExtension {

float GetHeightSize(const Camera& camera) { return 2 * camera.orthographicSize; }
float GetWidthSize(const Camera& camera) { return GetHeightSize(camera) * camera.Aspect(); }

float GetWidthPositionConvertedFromRange(const Camera& camera, float origin) {
  // An orthographic size of 5 and an aspect of 2 make the view 20 wide, so an origin of 0.5 gives
  // 5.
  return GetWidthSize(camera) * origin / 2;
}

bool IsObjectVisible(const Camera& camera, const MeshRenderer& renderer) {
  return camera.Sees(renderer.WorldBounds());
}

}  // namespace CameraExtension

}  // namespace boltara
