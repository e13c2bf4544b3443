/*
 * Converts between world, viewport and screen points, and builds the matrices for drawing and
 * culling. The conversions rest on ViewSizeAt, which is where perspective and orthographic views
 * differ in size; screen points go through viewport points. Enabled cameras are in a shared list,
 * from which Main picks.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/enabled_list.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kMinFieldOfView = 0.01f;
constexpr float kMaxFieldOfView = 179;

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = EnabledList<Camera>::All();
  // The list runs from oldest to newest, so searching it backwards finds the newest first.
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                  [](const Camera* camera) { return !camera->overlayLayer; });
  return found == cameras.rend() ? nullptr : *found;
}

void Camera::SetFieldOfView(float degrees) {
  // At 0 degrees the view would have no size, and at 180 the tangent of the half angle has no
  // finite value.
  _fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
  onFieldOfViewChanged.Raise();
}

float Camera::Aspect() const { return Screen::Aspect(); }

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
  const Vec3 local = glm::inverse(GetNode().Rotation()) * (worldPoint - GetNode().Position());
  // In an orthographic view of size 5 and aspect 2, this is 20 by 10, so a local point (5, 2.5)
  // lands at (0.75, 0.75). In perspective the size is 0 at the camera itself, where the division
  // is skipped.
  const Vec2 size = ViewSizeAt(local.z);
  return {size.y == 0 ? Vec2(0) : Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  return WorldToViewportPoint(worldPoint) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
  const Vec3 local((Vec2(viewportPoint) - 0.5f) * ViewSizeAt(viewportPoint.z), viewportPoint.z);
  return GetNode().Position() + GetNode().Rotation() * local;
}

Ray Camera::ViewportPointToRay(Vec2 viewportPoint) const {
  // Orthographic rays all run parallel; perspective ones spread, aimed at the point one unit
  // ahead.
  const Vec3 direction =
      orthographic ? kForward : Normalized({(viewportPoint - 0.5f) * ViewSizeAt(1), 1});
  return {ViewportToWorldPoint({viewportPoint, nearClip}), GetNode().Rotation() * direction};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  return ViewportPointToRay(screenPoint / Screen::Size());
}

Vec2 Camera::ViewSizeAt(float distance) const {
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
  return Vec2(Aspect(), 1) * (2 * halfHeight);
}

bool Camera::Sees(const Bounds& worldBounds) const {
  const Viewpoint viewpoint = GetViewpoint();
  const Mat4 rows = glm::transpose(viewpoint.projection * viewpoint.view);
  for (int axis = 0; axis < 3; ++axis) {
    // A clip-space point is in view while each of x, y and z lies between -w and w. Adding a row
    // to the w row, or taking it away, gives a plane that is negative outside.
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The most that any corner can add to the centre's value. A box beyond no single plane
      // counts as seen, even if it misses the view near an edge.
      const float reach = glm::dot(glm::abs(Vec3(plane)), worldBounds.Extents());
      if (glm::dot(plane, Vec4(worldBounds.Center(), 1)) < -reach) return false;
    }
  }
  return true;
}

Viewpoint Camera::GetViewpoint() const {
  const Vec2 half = ViewSizeAt(nearClip) / 2.0f;
  return {glm::inverse(Compose(GetNode().Position(), GetNode().Rotation())),
          orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                       : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip)};
}

void Camera::OnEnable() { EnabledList<Camera>::Add(*this); }

void Camera::OnDisable() { EnabledList<Camera>::Remove(*this); }

}  // namespace boltara
