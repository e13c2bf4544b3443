#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace boltara {

// Looks along its node's forward axis and fills the Screen.
//
// A viewport point runs from (0, 0) at the bottom left to (1, 1); a screen point is in pixels from
// there. The z of both is the distance before the camera, along its forward axis.
class Camera final : public Component {
 public:
  // The newest enabled camera that is not an overlay, if there is one.
  static Camera* Main();

  // Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees);
  float Aspect() const;

  Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  // From the near clip plane.
  Ray ViewportPointToRay(Vec2 viewportPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;

  // The width and height in the world of what is seen at a distance.
  Vec2 ViewSizeAt(float distance) const;
  // False when the box lies wholly beyond one of the view's six planes.
  bool Sees(const Bounds& worldBounds) const;

  Viewpoint GetViewpoint() const;

  float nearClip = 0.3f;
  float farClip = 200;
  bool orthographic = false;
  float orthographicSize = 5;  // Half the height of an orthographic view.
  Rgba backgroundColor = Rgba::Hex(0x7f97f7);
  // With this it is an overlay camera: it draws the meshes of that node layer again, over all UI.
  std::optional<int> overlayLayer;
  Signal<> onFieldOfViewChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _fieldOfView = 40;
};

}  // namespace boltara
