#pragma once

namespace boltara {

class Camera;
class MeshRenderer;

namespace CameraExtension {

// Of an orthographic view, in world units.
float GetHeightSize(const Camera& camera);
float GetWidthSize(const Camera& camera);
// The x, from the view's centre, of a place given as -1 (left edge) to 1 (right edge).
float GetWidthPositionConvertedFromRange(const Camera& camera, float origin);

bool IsObjectVisible(const Camera& camera, const MeshRenderer& renderer);

}  // namespace CameraExtension

namespace RendererExtensions {

inline bool IsVisibleFrom(const MeshRenderer& renderer, const Camera& camera) {
  return CameraExtension::IsObjectVisible(camera, renderer);
}

}  // namespace RendererExtensions

}  // namespace boltara
