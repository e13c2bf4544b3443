#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class Camera;

// The root of a tree of UI nodes. It keeps its rectangle on the whole screen: 1080 units wide, or
// wider where that would leave less than 1920 units of height.
//
// An overlay canvas is drawn over the 3D scene, and its world units are screen pixels from the
// bottom left. A canvas with a camera stands in that camera's view, among the 3D objects. A canvas
// inside another takes everything from the outermost, except that it may override the sorting.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 2340};
  static constexpr float kLeastHeight = 1920;

  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  // Screen pixels to a canvas unit, and the screen's size in canvas units.
  static float ScaleFactor();
  static Vec2 Size();

  // The outermost canvas at or above a node, if there is one.
  static Canvas* RootOf(const Node& node);
  // Fits every canvas now, rather than after the present phase of the frame.
  static void FitAll();

  bool IsRoot() const { return &Root() == this; }

  // It follows the field of view at once. It follows the camera's pose after each phase of a
  // frame, or at once when its node is a child of the camera's.
  void SetCamera(Camera& camera, float planeDistance);
  // Null for an overlay.
  Camera* WorldCamera() const;

  // Puts the rectangle on the screen, or before the camera as that now stands.
  void Fit();

  // Between the canvas's plane in the world and screen pixels; an overlay changes nothing.
  Mat4 ScreenToWorld() const;
  Vec2 ScreenPoint(Vec3 worldPoint) const;
  Vec3 WorldPoint(Vec2 screenPoint) const;

  // Higher is drawn later. Overlays come after all canvases that have a camera.
  int sortOrder;
  // An inner canvas is then drawn at its own sortOrder, free of the clipping around it.
  bool overrideSorting = false;
  // Of an outermost canvas that is the phone's rather than the game's, such as an advertisement:
  // it takes touches even while the event system is off.
  bool isSystemOverlay = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Canvas& Root() const;

  Ref<Camera> _camera;
  float _planeDistance = 0;
};

}  // namespace boltara
